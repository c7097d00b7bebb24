#pragma once

#include <juce_core/juce_core.h>

namespace brindle
{
/** Presets and undo, as the top bar sees them. Message thread only.
    An operation that returns false has changed nothing.
*/
class PresettableProcessor
{
public:
    virtual ~PresettableProcessor() = default;

    /** The built-in presets, in menu order. */
    virtual juce::StringArray getFactoryPresetNames() const = 0;

    /** The preset files that are on disk now, sorted ignoring case. */
    virtual juce::StringArray getUserPresetNames() const = 0;

    /** Loads a built-in preset as one undo step. An unknown name loads the default values. */
    virtual void loadFactoryPreset (const juce::String& name) = 0;

    /** Writes the settings to a preset file, replacing the one that the name leads to. */
    virtual bool saveUserPreset (const juce::String& name) = 0;

    /** Loads a preset file as one undo step. */
    virtual bool loadUserPreset (const juce::String& name) = 0;

    /** Deletes a preset file. */
    virtual bool deleteUserPreset (const juce::String& name) = 0;

    /** Renames a preset file, but never over another. */
    virtual bool renameUserPreset (const juce::String& oldName, const juce::String& newName) = 0;

    /** The name of the preset last loaded or saved. */
    virtual juce::String getCurrentPresetName() const = 0;

    /** That name, followed by " *" once a parameter has changed. */
    virtual juce::String getCurrentPresetDisplayName() const = 0;

    /** Whether the current preset is one of the user's. */
    virtual bool isCurrentPresetUser() const = 0;

    /** Whether there is a step to take back, or to take again. */
    virtual bool canUndo() const = 0;
    virtual bool canRedo() const = 0;

    /** Moves the whole state one step back or forward, if there is one. */
    virtual void undo() = 0;
    virtual void redo() = 0;
};
} // namespace brindle
