#include "processor/PresetStore.h"

#include "platform/DataFolder.h"
#include "processor/GuardedXml.h"
#include "processor/PresetNaming.h"

namespace brindle
{
namespace
{
constexpr auto extension = ".xml";

/** The presets in a folder: names[i] was listed from files[i]. */
struct Listing
{
    juce::StringArray names;
    juce::Array<juce::File> files;
};

bool isPresetFileName (const juce::String& fileName)
{
    // Linux allows file names that are not text, and those could not be saved with a project.
    return juce::CharPointer_UTF8::isValidString (fileName.toRawUTF8(), (int) fileName.getNumBytesAsUTF8())
           && fileName.endsWithIgnoreCase (extension);
}

Listing listPresets (const juce::File& folder)
{
    // Of "Kick.xml" and "Kick.XML", which only some systems can both hold, the first is the preset "Kick".
    std::map<juce::String, juce::File> fileByName;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false))
    {
        if (! isPresetFileName (file.getFileName()))
            continue;

        auto& listed = fileByName[file.getFileNameWithoutExtension()];
        listed = std::max (listed, file);
    }

    Listing listing;

    for (const auto& [name, file] : fileByName)
    {
        listing.names.add (name);
        listing.files.add (file);
    }

    return listing;
}
} // namespace

void PresetStore::configureStorage()
{
    appProperties.setStorageParameters (makeSettingsOptions (productConfig));
}

juce::File PresetStore::getBaseFolder() const
{
    return platform::getDataFolder (getVersionFolderPath (productConfig));
}

juce::File PresetStore::getPresetsFolder() const
{
    return getBaseFolder().getChildFile ("Presets");
}

juce::File PresetStore::getPresetFile (const juce::String& name) const
{
    const auto folder = getPresetsFolder();
    const auto listing = listPresets (folder);
    const auto index = indexOfPreset (listing.names, name);

    return index >= 0 ? listing.files[index] : folder.getChildFile (sanitisePresetName (name) + extension);
}

juce::StringArray PresetStore::getPresetNames() const
{
    auto names = listPresets (getPresetsFolder()).names;

    // Stable, so that names which differ only in case keep their places from one listing to the next.
    std::stable_sort (names.begin(), names.end(),
                      [] (const auto& a, const auto& b) { return a.compareIgnoreCase (b) < 0; });
    return names;
}

bool PresetStore::loadPresetFile (const juce::String& name, juce::ValueTree& tree) const
{
    const auto xml = loadGuardedXml (getPresetFile (name), CharacterData::drop);

    if (xml != nullptr)
        tree = juce::ValueTree::fromXml (*xml);

    return xml != nullptr;
}

bool PresetStore::savePresetFile (const juce::String& name, const juce::ValueTree& tree) const
{
    const auto xml = tree.createXml();
    return xml != nullptr && saveGuardedXml (getPresetFile (name), *xml, CharacterData::drop);
}

bool PresetStore::deletePresetFile (const juce::String& name) const
{
    const auto file = getPresetFile (name);
    return file.existsAsFile() && file.deleteFile();
}

bool PresetStore::renamePresetFile (const juce::String& oldName, const juce::String& newName) const
{
    const auto oldFile = getPresetFile (oldName);
    const auto newFile = getPresetFile (newName);

    return oldFile.existsAsFile() && newName.trim().isNotEmpty() && ! newFile.existsAsFile()
           && oldFile.moveFileTo (newFile);
}
} // namespace brindle
