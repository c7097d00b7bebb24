/*
 * Keeps track of which preset is current and whether it has been modified since. The lock covers
 * the name and the user flag, while the modified mark is atomic, so parameterChanged() can set it
 * without waiting.
 */
#include "processor/BrindleAudioProcessor.h"

namespace brindle
{
juce::String BrindleAudioProcessor::getCurrentPresetName() const
{
    const juce::ScopedLock lock (currentPresetLock);
    return currentPresetName;
}

juce::String BrindleAudioProcessor::getCurrentPresetDisplayName() const
{
    const auto* mark = currentPresetModified ? " *" : "";
    return getCurrentPresetName() + mark;
}

bool BrindleAudioProcessor::isCurrentPresetUser() const
{
    const juce::ScopedLock lock (currentPresetLock);
    return currentPresetIsUser;
}

void BrindleAudioProcessor::setCurrentPreset (const juce::String& name, bool isUser, bool modified)
{
    {
        const juce::ScopedLock lock (currentPresetLock);
        // An empty name is replaced here, so callers need not check for one.
        currentPresetName = name.isEmpty() ? noPresetName : name;
        currentPresetIsUser = isUser;
    }

    currentPresetModified = modified;
}

void BrindleAudioProcessor::resetCurrentPreset()
{
    setCurrentPreset (noPresetName, false, false);
}

void BrindleAudioProcessor::parameterChanged (const juce::String&, float)
{
    // Values moved by the plug-in itself while it loads a state do not count as a modification.
    if (! applyingState)
        currentPresetModified = true;
}
} // namespace brindle
