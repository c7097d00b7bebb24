#pragma once

#include <juce_core/juce_core.h>

namespace brindle
{
/** Stands in the place of the current preset's name while none is chosen. */
inline constexpr auto noPresetName = "Presets";

/** The name that a new preset's file gets: ASCII letters, digits, space, "_" and "-" only. */
juce::String sanitisePresetName (const juce::String& name);

/** The index of the listed preset whose file a name leads to, or -1 if it would make a new file.
    A listed name means its own file, whatever characters it has. Any other name is sanitised first.
*/
int indexOfPreset (const juce::StringArray& listedNames, const juce::String& name);
} // namespace brindle
