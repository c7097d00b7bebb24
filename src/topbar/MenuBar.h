#pragma once

#include "processor/PresettableProcessor.h"
#include "topbar/DialogLookAndFeel.h"
#include "topbar/GuiScalePreset.h"
#include "topbar/GuiScaleSettings.h"
#include "topbar/IconButton.h"
#include "topbar/MenuBarLookAndFeel.h"

namespace brindle
{
/** The strip across the top of the editor: undo, redo, presets and the display size. Message thread only.

    The bar polls the processor and listens to nothing. Its menus and dialogs do not block, and they
    close with it as if cancelled. Each private group is defined in the source file that heads it.
*/
class MenuBar final : public juce::Component, private juce::Timer
{
public:
    using GuiScalePreset = brindle::GuiScalePreset;

    /** The bar offers no choice of resolution, so there are no values. */
    enum class ResolutionMode
    {
    };

    MenuBar();
    ~MenuBar() override;

    /** Connects presets and undo. The processor may be null, and must otherwise outlive the bar. */
    void setPresettableProcessor (PresettableProcessor* processor);

    /** Connects the settings file, and takes the display size stored there. */
    void initialiseSettings (const ProductConfig& config);

    /** Shows the Settings button, whether or not anyone follows the display size. */
    void enableSettingsButton();

    /** Sets the size that the Settings menu ticks, without calling anyone back. */
    void setGuiScalePreset (GuiScalePreset preset) { guiScalePreset = preset; }

    /** The display size that is stored as the default for new editors. */
    GuiScalePreset loadDefaultGuiScalePreset();

    /** Sets what is called with each size chosen in the Settings menu, even the current one. */
    void setOnGuiScalePresetChanged (std::function<void (GuiScalePreset)> callback);

    /** Sets a hook that the bar keeps but has no occasion to call. */
    void setOnResolutionModeChanged (std::function<void (ResolutionMode)> callback);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    //==============================================================================
    // MenuBar.cpp

    void timerCallback() override;
    void refreshPresetLabel();
    void refreshUndoRedoButtons();
    void updateSettingsButtonVisibility();
    void showMenu (juce::PopupMenu menu, IconButton& target, float minimumWidth,
                   std::function<void (int)> handleResult);

    //==============================================================================
    // PresetMenu.cpp

    void showPresetMenu();
    void handlePresetMenuResult (int result, const juce::StringArray& shownUserNames);

    //==============================================================================
    // PresetDialogs.cpp

    void showSaveDialog();
    juce::String getDefaultSaveName() const;
    juce::String makeUniquePresetName (const juce::String& base) const;
    bool userPresetExists (const juce::String& name) const;
    bool isStillListed (const juce::String& name) const;
    void savePresetAs (const juce::String& name);

    void showRenameDialog (const juce::String& name);
    void renamePreset (const juce::String& oldName, const juce::String& newName);
    bool renameReplacingExisting (const juce::String& oldName, const juce::String& newName);

    void showDeleteDialog (const juce::String& name);

    void askToOverwrite (const juce::String& name, std::function<void()> onConfirm);
    void reportSuccess (const juce::String& message);

    //==============================================================================
    // DialogWindows.cpp

    struct DialogTexts
    {
        juce::String title, message, confirmButton;
    };

    void askForName (const DialogTexts&, const juce::String& initialName,
                     std::function<void (const juce::String&)> onConfirm);
    void askToConfirm (const DialogTexts&, std::function<void()> onConfirm);
    void showInfoMessage (const juce::String& title, const juce::String& message);
    juce::AlertWindow& createDialog (const juce::String& title, const juce::String& message, juce::MessageBoxIconType);
    void showDialog (juce::AlertWindow& dialog, std::function<void()> onConfirm);
    void fitDialogToEditor (juce::AlertWindow& dialog);

    //==============================================================================
    // SettingsMenu.cpp

    void showSettingsMenu();
    void handleSettingsMenuResult (int result);
    void chooseGuiScalePreset (GuiScalePreset preset);
    void toggleMakeDefault();
    void storeGuiScalePresetIfWanted();

    //==============================================================================
    PresettableProcessor* presettableProcessor = nullptr;
    GuiScaleSettings guiScaleSettings;
    ProductConfig productConfig;

    IconButton undoButton { "Undo" }, redoButton { "Redo" }, presetButton { "Preset" }, saveButton { "Save" },
        settingsButton { "Settings" };

    GuiScalePreset guiScalePreset = GuiScalePreset::scale100;
    bool settingsButtonRequested = false;
    const bool showUndoRedo = true;
    std::function<void (ResolutionMode)> onResolutionModeChanged;
    std::function<void (GuiScalePreset)> onGuiScalePresetChanged;

    MenuBarLookAndFeel menuLookAndFeel;
    DialogLookAndFeel dialogLookAndFeel;
    const juce::Colour backgroundColour { 0xff0a0b0c };

    int numOpenMenus = 0;
    juce::OwnedArray<juce::AlertWindow> openDialogs; ///< After their look, so that they go before it.

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuBar)
};
} // namespace brindle
