/*
 * Lays out a menu bar above a control panel and manages the editor's size. updateSize() derives
 * the limits from the display and applies either the size kept in the processor or the default for
 * the chosen scale. Other changes, such as dragging, arrive through resized() and can be
 * remembered there; updatingSize and shrinkAttemptsLeft keep the editor's own changes out of that.
 */
#include "editor/BrindleAudioProcessorEditor.h"

#include "drawing/Drawing.h"
#include "editor/EditorSizing.h"
#include "platform/Hosts.h"

namespace brindle
{
namespace
{
// The host needs time to lay its frame out around a new minimum, and a busy one may undo the first attempt.
constexpr int hostSettlingMs = 100;
constexpr int numShrinkAttempts = 3;
} // namespace

BrindleAudioProcessorEditor::BrindleAudioProcessorEditor (BrindleAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      audioProcessor (owner)
{
    setResizable (true, true);

    menuBar.setPresettableProcessor (&audioProcessor);
    menuBar.initialiseSettings (productConfig);
    menuBar.enableSettingsButton();

    guiScalePreset = menuBar.loadDefaultGuiScalePreset();
    menuBar.setGuiScalePreset (guiScalePreset);
    menuBar.setOnResolutionModeChanged ([] (MenuBar::ResolutionMode) {});
    menuBar.setOnGuiScalePresetChanged ([this] (MenuBar::GuiScalePreset preset) { applyGuiScalePreset (preset); });

    addAndMakeVisible (controlPanel);
    addAndMakeVisible (menuBar);
    // Comes last, because setting the size calls resized(), which lays out both children.
    updateSize();
}

void BrindleAudioProcessorEditor::resized()
{
    auto bounds = getLocalBounds();
    menuBar.setBounds (bounds.removeFromTop (nearestPixel (getHeight() * (double) productConfig.topBarFraction)));
    controlPanel.setBounds (bounds);

    if (! updatingSize && shrinkAttemptsLeft == 0 && isWorthRemembering (productConfig, getLocalBounds()))
        rememberSize (getLocalBounds());
}

void BrindleAudioProcessorEditor::updateSize()
{
    const juce::ScopedValueSetter updating (updatingSize, true);

    const auto limits = computeSizeLimits (productConfig, getDisplayUserArea());

    setResizable (true, true);
    setResizeLimits (limits.minWidth, limits.minHeight, limits.maxWidth, limits.maxHeight);
    getConstrainer()->setFixedAspectRatio (limits.aspectRatio);

    auto size = clampRememberedSize (audioProcessor.savedWindowWidth, audioProcessor.savedWindowHeight, limits);

    // With no size saved yet, the default is used and becomes the saved one.
    if (! audioProcessor.savedWindowSizeSet)
    {
        size = getDefaultSize();
        rememberSize (size);
    }

    setSize (size.getWidth(), size.getHeight());
}

void BrindleAudioProcessorEditor::applyGuiScalePreset (MenuBar::GuiScalePreset preset)
{
    guiScalePreset = preset;
    menuBar.setGuiScalePreset (preset);

    // A size that does not contain the present bounds means shrinking in at least one direction,
    // which takes a detour on a host that holds the opening size as its minimum.
    if (const auto size = getDefaultSize();
        platform::hostHoldsOpeningSizeAsMinimum() && ! size.contains (getLocalBounds()))
    {
        shrinkByWayOfMinimum (size);
        return;
    }

    // Makes updateSize() take the default for the new scale in place of the remembered size.
    audioProcessor.savedWindowSizeSet = false;

    updateSize();
    // setSize() does not call resized() when the size is unchanged, so the layout is run
    // explicitly.
    resized();
    repaint();
}

void BrindleAudioProcessorEditor::shrinkByWayOfMinimum (juce::Rectangle<int> size)
{
    // Remembered now, in case the editor is closed before the timer applies it.
    rememberSize (size);
    // Set before the setSize() below, so that resized() does not remember the passing minimum
    // size.
    shrinkAttemptsLeft = numShrinkAttempts;
    startTimer (hostSettlingMs);

    // The host takes the size of a view that cannot be resized for its new minimum.
    setResizable (false, true);
    setSize (getConstrainer()->getMinimumWidth(), getConstrainer()->getMinimumHeight());
    setResizable (true, true);
}

void BrindleAudioProcessorEditor::timerCallback()
{
    // Runs while the count is still above zero, so that resized() remembers none of the attempts.
    // With three of them, the last comes after about 300 ms.
    updateSize();

    if (--shrinkAttemptsLeft == 0)
        stopTimer();
}

void BrindleAudioProcessorEditor::rememberSize (juce::Rectangle<int> size)
{
    audioProcessor.rememberWindowSize ((float) size.getWidth(), (float) size.getHeight());
}

juce::Rectangle<int> BrindleAudioProcessorEditor::getDefaultSize() const
{
    // A preset of 150 percent becomes a factor of 1.5.
    return computeDefaultSize (productConfig, getDisplayUserArea(), guiScalePresetToPercent (guiScalePreset) / 100.0);
}

juce::Rectangle<int> BrindleAudioProcessorEditor::getDisplayUserArea() const
{
    return findDisplayUserArea (juce::Desktop::getInstance().getDisplays().displays,
                                localAreaToGlobal (getLocalBounds()));
}
} // namespace brindle
