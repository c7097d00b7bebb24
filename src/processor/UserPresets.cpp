/*
 * Saves, loads, deletes and renames user presets by leaving the file work to presetStore and then
 * keeping the current preset's name in step with it. If the store fails, each of these operations
 * returns false before it touches the current preset. Loading is also recorded as an undo step.
 */
#include "processor/BrindleAudioProcessor.h"

namespace brindle
{
namespace
{
/** While it exists, the framework outputs silence instead of calling processBlock(). */
class ScopedProcessingSuspension
{
public:
    explicit ScopedProcessingSuspension (juce::AudioProcessor& p) : processor (p)
    {
        processor.suspendProcessing (true);
    }
    ~ScopedProcessingSuspension() { processor.suspendProcessing (false); }

private:
    juce::AudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE (ScopedProcessingSuspension)
};
} // namespace

juce::StringArray BrindleAudioProcessor::getUserPresetNames() const
{
    return presetStore.getPresetNames();
}

bool BrindleAudioProcessor::saveUserPreset (const juce::String& name)
{
    if (! presetStore.savePresetFile (name, parameters.copyState()))
        return false;

    setCurrentPreset (name, true, false);
    return true;
}

bool BrindleAudioProcessor::loadUserPreset (const juce::String& name)
{
    juce::ValueTree tree;

    if (! presetStore.loadPresetFile (name, tree))
        return false;

    // The transaction opens after the file has been read, so a failed load leaves none pending.
    beginUndoTransaction ("Load User Preset");
    // The destructor ends the suspension on return, so applying the tree and committing the step
    // both happen under it.
    const ScopedProcessingSuspension suspension (*this);

    applyStateTree (tree, false);
    setCurrentPreset (name, true, false);
    commitUndoTransaction();
    return true;
}

bool BrindleAudioProcessor::deleteUserPreset (const juce::String& name)
{
    if (! presetStore.deletePresetFile (name))
        return false;

    if (isCurrentUserPreset (name))
        resetCurrentPreset();

    return true;
}

bool BrindleAudioProcessor::renameUserPreset (const juce::String& oldName, const juce::String& newName)
{
    if (! presetStore.renamePresetFile (oldName, newName))
        return false;

    if (isCurrentUserPreset (oldName))
        setCurrentPreset (newName, true, false);

    return true;
}

bool BrindleAudioProcessor::isCurrentUserPreset (const juce::String& name) const
{
    // Case is ignored, so "Warm Pad" matches "warm pad". A current preset that is not a user
    // preset never matches.
    return isCurrentPresetUser() && getCurrentPresetName().equalsIgnoreCase (name);
}
} // namespace brindle
