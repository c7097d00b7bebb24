#pragma once

#include "processor/ProductConfig.h"

namespace brindle
{
/** The user's preset files, one XML file each. Message thread only.

    Nothing is cached: other instances, and the user, change the folder too. An operation that
    returns false has changed nothing.
*/
class PresetStore
{
public:
    /** Names the folders. Assign it, then call configureStorage(). */
    ProductConfig productConfig;

    /** Points the store at the product's settings file. */
    void configureStorage();

    /** The folder that holds this version's settings file and presets folder. */
    juce::File getBaseFolder() const;

    /** The folder of the preset files. The first save creates it. */
    juce::File getPresetsFolder() const;

    /** The existing file that a name leads to (see indexOfPreset), or else the file that it would get. */
    juce::File getPresetFile (const juce::String& name) const;

    /** The file names without their extension, sorted ignoring case. */
    juce::StringArray getPresetNames() const;

    /** Reads a preset into the tree. */
    bool loadPresetFile (const juce::String& name, juce::ValueTree& tree) const;

    /** Writes a preset, replacing the file that the name leads to, unless it could not be loaded again. */
    bool savePresetFile (const juce::String& name, const juce::ValueTree& tree) const;

    /** Deletes a preset's file. */
    bool deletePresetFile (const juce::String& name) const;

    /** Renames a preset's file, unless the new name is blank or leads to an existing one. */
    bool renamePresetFile (const juce::String& oldName, const juce::String& newName) const;

private:
    juce::ApplicationProperties appProperties;
};
} // namespace brindle
