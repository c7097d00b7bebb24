/*
 * Builds the display size menu and acts on the item chosen. A size goes into the bar's field, then
 * to the settings if the user wants it as default, and last to the callback. The checkbox item
 * flips that wish and opens the menu again.
 */
#include "topbar/MenuBar.h"

namespace brindle
{
namespace
{
constexpr int makeDefaultId = 920007;

int sizeItemId (GuiScalePreset preset)
{
    // A preset whose enum value is 2 gets 920003. The values must stay below 6, or an ID would
    // collide with makeDefaultId.
    return 920001 + (int) preset;
}
} // namespace

GuiScalePreset MenuBar::loadDefaultGuiScalePreset()
{
    return guiScalePresetFromText (guiScaleSettings.getDefaultGuiScalePreset ("100"));
}

void MenuBar::showSettingsMenu()
{
    if (onGuiScalePresetChanged == nullptr)
        return;

    juce::PopupMenu menu;
    menu.addSectionHeader ("Display Size");

    for (const auto preset : selectableGuiScalePresets)
        menu.addItem (sizeItemId (preset), juce::String (guiScalePresetToPercent (preset)) + "%", true,
                      preset == guiScalePreset);

    menu.addSeparator();
    menu.addItem (makeDefaultId, MenuBarLookAndFeel::checkboxItemText, true,
                  guiScaleSettings.isGuiScaleAutoSaveEnabled());

    showMenu (std::move (menu), settingsButton, std::max (130.0f, 2.8f * (float) getHeight()),
              [this] (int result) { handleSettingsMenuResult (result); });
}

void MenuBar::handleSettingsMenuResult (int result)
{
    if (result == makeDefaultId)
        toggleMakeDefault();

    // A result that belongs to no item, such as JUCE's 0 for a dismissed menu, changes nothing.
    for (const auto preset : selectableGuiScalePresets)
        if (result == sizeItemId (preset))
            chooseGuiScalePreset (preset);
}

void MenuBar::chooseGuiScalePreset (GuiScalePreset preset)
{
    // Must come before the storing, which reads this field.
    guiScalePreset = preset;
    storeGuiScalePresetIfWanted();
    juce::NullCheckedInvocation::invoke (onGuiScalePresetChanged, preset);
}

void MenuBar::toggleMakeDefault()
{
    guiScaleSettings.setGuiScaleAutoSaveEnabled (! guiScaleSettings.isGuiScaleAutoSaveEnabled());
    // Ticking the box stores the current size at once; clearing it leaves the stored default
    // alone.
    storeGuiScalePresetIfWanted();

    // The menu comes back to show the new tick, once JUCE has finished closing it.
    const auto reopen = [bar = SafePointer (this)]
    {
        if (bar != nullptr)
            bar.getComponent()->showSettingsMenu();
    };

    juce::MessageManager::callAsync (reopen);
}

void MenuBar::storeGuiScalePresetIfWanted()
{
    if (guiScaleSettings.isGuiScaleAutoSaveEnabled())
        guiScaleSettings.setDefaultGuiScalePreset (guiScalePresetToSettingsText (guiScalePreset));
}
} // namespace brindle
