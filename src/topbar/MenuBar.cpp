/*
 * Lays out the top bar and connects its buttons to the processor that supplies presets and undo.
 * The constructor wires the clicks and starts a timer, which polls the preset name and the undo
 * state about eight times a second, so changes made elsewhere appear without a notification.
 * Without a processor the label shows a placeholder, and Undo and Redo are disabled. Menus open
 * asynchronously through showMenu(), which counts them so that the destructor knows whether any
 * must be dismissed.
 */
#include "topbar/MenuBar.h"

#include "drawing/Drawing.h"
#include "processor/PresetNaming.h"
#include "topbar/GearIcon.h"

namespace brindle
{
namespace
{
constexpr int pollIntervalMs = 125;
constexpr juce::juce_wchar downArrow = 0x25be;
} // namespace

MenuBar::MenuBar()
{
    undoButton.setIconKind (IconButton::IconKind::undoArrow);
    redoButton.setIconKind (IconButton::IconKind::redoArrow);
    // The arrows sit on a plate that lights up by itself, so the round highlight would come on top
    // of it.
    undoButton.hoverHighlight = redoButton.hoverHighlight = false;
    saveButton.setText ("Save");
    refreshPresetLabel();

    // parseXML() gives null for text that it cannot parse, and the built-in gear then stands in.
    if (const auto svg = juce::parseXML (gearSvg))
        settingsButton.setDrawable (juce::Drawable::createFromSVG (*svg));
    else
        settingsButton.setIconKind (IconButton::IconKind::gear);

    for (auto* button : { &undoButton, &redoButton, &presetButton, &saveButton, &settingsButton })
        addAndMakeVisible (button);

    updateSettingsButtonVisibility();

    // The buttons keep copies of this lambda. It captures the bar and not the processor, so a
    // click reaches whichever processor is set at that moment.
    const auto callProcessor = [this] (void (PresettableProcessor::*operation)())
    {
        if (presettableProcessor != nullptr)
            (presettableProcessor->*operation)();
    };

    undoButton.onClick = [callProcessor] { callProcessor (&PresettableProcessor::undo); };
    redoButton.onClick = [callProcessor] { callProcessor (&PresettableProcessor::redo); };
    presetButton.onClick = [this] { showPresetMenu(); };
    saveButton.onClick = [this] { showSaveDialog(); };
    settingsButton.onClick = [this] { showSettingsMenu(); };

    startTimer (pollIntervalMs);
}

MenuBar::~MenuBar()
{
    // This also makes the menus let go of our look. They are modal, so any that is open is ours.
    if (numOpenMenus > 0)
        juce::PopupMenu::dismissAllActiveMenus();
}

//==============================================================================
void MenuBar::setPresettableProcessor (PresettableProcessor* processor)
{
    presettableProcessor = processor;
    // Refreshing here saves waiting for the next tick, which would leave the previous processor's
    // name on show.
    refreshPresetLabel();
    refreshUndoRedoButtons();
}

void MenuBar::initialiseSettings (const ProductConfig& config)
{
    productConfig = config;
    // The settings must be initialised before the default size is loaded, as they give only
    // fallback values until then.
    guiScaleSettings.initialise (productConfig);
    guiScalePreset = loadDefaultGuiScalePreset();
    updateSettingsButtonVisibility();
}

void MenuBar::enableSettingsButton()
{
    settingsButtonRequested = true;
    updateSettingsButtonVisibility();
    resized();
    repaint();
}

void MenuBar::setOnGuiScalePresetChanged (std::function<void (GuiScalePreset)> callback)
{
    onGuiScalePresetChanged = std::move (callback);
    updateSettingsButtonVisibility();
}

void MenuBar::setOnResolutionModeChanged (std::function<void (ResolutionMode)> callback)
{
    onResolutionModeChanged = std::move (callback);
    updateSettingsButtonVisibility();
}

void MenuBar::updateSettingsButtonVisibility()
{
    // Either an explicit request or a callback for size changes is enough to show the button.
    settingsButton.setVisible (settingsButtonRequested || onGuiScalePresetChanged != nullptr);
}

//==============================================================================
void MenuBar::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void MenuBar::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();

    menuLookAndFeel.setSizesFromBarHeight (h);

    // Both limits matter on a low bar. At a height of 40 the margin is 6 rather than 4.8 and the
    // side is 36 - 12 = 24; at 30 the side would be 15 and is raised to 18.
    const auto margin = std::max (0.12f * h, 6.0f);
    const auto exactSide = std::max (18.0f, 0.9f * h - 2.0f * margin);
    const auto side = nearestPixel (exactSide);
    const auto top = nearestPixel (margin);

    // Redo is counted from the margin rather than from Undo, so at most sizes the two overlap a little.
    const auto arrowTop = nearestPixel ((h - (float) side) / 2.0f);
    undoButton.setBounds (nearestPixel (0.01f * w + margin), arrowTop, side, side);
    // In a bar 1000 wide and 40 high, Undo covers 16 to 40 and Redo starts at 6 + 4 + 24 = 34.
    redoButton.setBounds (top + (int) (0.2f * exactSide) + side, arrowTop, side, side);

    const auto presetWidth = nearestPixel (0.24f * w);
    // The preset button sits mostly left of the middle, which leaves room for Save. At a width of
    // 1000 it covers 308 to 548, and Save starts at 558.
    const auto presetLeft = 0.5f * w - 0.8f * (float) presetWidth;
    presetButton.setBounds (nearestPixel (presetLeft), top, presetWidth, side);
    saveButton.setBounds (nearestPixel ((float) presetWidth + presetLeft + 0.01f * w), top, nearestPixel (1.8f * h),
                          side);

    const auto gearSide = 0.8f * h;
    settingsButton.setBounds (nearestPixel (0.9f * w), (int) ((h - gearSide) / 2.0f), (int) gearSide, (int) gearSide);

    // Icon sizes are in pixels and derive from the bar's height, so they have to be set again at
    // each layout. The arrows take theirs from the gear's box, not from their own.
    undoButton.setIconSize (0.56f * gearSide, 0.56f * gearSide);
    redoButton.setIconSize (0.56f * gearSide, 0.56f * gearSide);
    settingsButton.setIconSize (0.5f * gearSide, 0.5f * gearSide);
}

//==============================================================================
void MenuBar::timerCallback()
{
    refreshPresetLabel();
    refreshUndoRedoButtons();
}

void MenuBar::refreshPresetLabel()
{
    auto label =
        presettableProcessor != nullptr ? presettableProcessor->getCurrentPresetDisplayName().trim() : juce::String();

    // A bare "Preset" is treated like an empty name and replaced by the placeholder.
    if (label.isEmpty() || label == "Preset")
        label = noPresetName;

    presetButton.setText (label + "  " + juce::String::charToString (downArrow));
}

void MenuBar::refreshUndoRedoButtons()
{
    const auto available = showUndoRedo && presettableProcessor != nullptr;

    undoButton.setVisible (showUndoRedo);
    redoButton.setVisible (showUndoRedo);
    // The processor is asked only if available is true, which also covers the null pointer.
    undoButton.setEnabled (available && presettableProcessor->canUndo());
    redoButton.setEnabled (available && presettableProcessor->canRedo());
}

//==============================================================================
void MenuBar::showMenu (juce::PopupMenu menu, IconButton& target, float minimumWidth,
                        std::function<void (int)> handleResult)
{
    // Submenus inherit the look. One set on them would be held by JUCE's copies, beyond the bar's life.
    menuLookAndFeel.setSizesFromBarHeight ((float) getHeight());
    menu.setLookAndFeel (&menuLookAndFeel);

    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (target)
                             .withMinimumWidth (nearestPixel (minimumWidth))
                             .withStandardItemHeight (menuLookAndFeel.itemHeight);

    const auto onClose = [bar = SafePointer (this), handleResult] (int result)
    {
        // The bar can be destroyed while a menu is open. The result is then dropped, since the
        // handler may refer to the bar.
        if (bar == nullptr)
            return;

        // The count drops before the handler runs, so it is already right if the handler opens
        // another menu.
        --bar.getComponent()->numOpenMenus;
        // JUCE reports 0 when a menu is dismissed without a choice, and handlers receive that too.
        handleResult (result);
    };

    // Raised once for each menu shown, to match the one decrement in its callback.
    ++numOpenMenus;
    menu.showMenuAsync (options, onClose);
}
} // namespace brindle
