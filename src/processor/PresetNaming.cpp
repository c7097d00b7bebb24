/*
 * Turns preset names into file names and finds the listed preset that a name means.
 */
#include "processor/PresetNaming.h"

#include "platform/FileNames.h"

namespace brindle
{
juce::String sanitisePresetName (const juce::String& name)
{
    const auto kept =
        name.trim().retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-");
    return kept.isEmpty() ? "Preset" : kept;
}

int indexOfPreset (const juce::StringArray& listedNames, const juce::String& name)
{
    // The name as given goes first, or a listed "Kick!" would be looked up as "Kick".
    const auto asListed = platform::indexOfFileName (listedNames, name);
    return asListed >= 0 ? asListed : platform::indexOfFileName (listedNames, sanitisePresetName (name));
}
} // namespace brindle
