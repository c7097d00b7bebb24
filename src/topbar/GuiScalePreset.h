#pragma once

#include <juce_core/juce_core.h>

#include <array>

namespace brindle
{
/** The user's choice of display size. */
enum class GuiScalePreset
{
    scale50,
    scale75,
    scale100,
    scale125,
    scale150,
    fullscreen
};

/** The sizes that the Settings menu offers and the settings file can hold. */
inline constexpr std::array selectableGuiScalePresets { GuiScalePreset::scale50, GuiScalePreset::scale75,
                                                        GuiScalePreset::scale100, GuiScalePreset::scale125,
                                                        GuiScalePreset::scale150 };

/** The editor's size in percent of its default. Full screen counts as 100. */
int guiScalePresetToPercent (GuiScalePreset preset);

/** The text that stands for a size in the settings file. */
juce::String guiScalePresetToSettingsText (GuiScalePreset preset);

/** The selectable size that a text stands for, or 100 %. */
GuiScalePreset guiScalePresetFromText (const juce::String& text);
} // namespace brindle
