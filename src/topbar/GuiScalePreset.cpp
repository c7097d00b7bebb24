/*
 * Converts display sizes to percentages and to the text kept in the settings file, and back.
 */
#include "topbar/GuiScalePreset.h"

namespace brindle
{
int guiScalePresetToPercent (GuiScalePreset preset)
{
    // The order must match the enumerators. Full screen has index 5, one past the end, and so
    // gives 100.
    constexpr std::array percentages { 50, 75, 100, 125, 150 };

    const auto index = (size_t) preset;
    return index < percentages.size() ? percentages[index] : 100;
}

juce::String guiScalePresetToSettingsText (GuiScalePreset preset)
{
    return preset == GuiScalePreset::fullscreen ? "fullscreen" : juce::String (guiScalePresetToPercent (preset));
}

GuiScalePreset guiScalePresetFromText (const juce::String& text)
{
    for (const auto preset : selectableGuiScalePresets)
        if (text.trim() == guiScalePresetToSettingsText (preset))
            return preset;

    // "fullscreen" also ends here, because it is not among the selectable sizes.
    return GuiScalePreset::scale100;
}
} // namespace brindle
