#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <sys/resource.h>

/** The plug-in's files in the throwaway home, found without the plug-in's help. */
namespace brindle::test
{
inline juce::File versionFolder()
{
    return { "~/.config/VelmorAudio/Brindle Q3/version_1.0.0" };
}

inline juce::File settingsFile()
{
    return versionFolder().getChildFile ("Brindle Q3.settings");
}

inline juce::File presetFile (const juce::String& fileName)
{
    return versionFolder().getChildFile ("Presets/" + fileName);
}

inline void writeFile (const juce::File& file, const std::string& bytes)
{
    file.deleteFile();
    file.create();
    file.appendData (bytes.data(), bytes.size());
}

inline std::string repeated (const std::string& text, int count)
{
    return juce::String::repeatedString (text, count).toStdString();
}

/** A state that sets only the attack, by which a test can tell it from others. */
inline std::string stateWithAttack (int attack)
{
    return "<PARAMETERS><PARAM id=\"attack\" value=\"" + std::to_string (attack) + "\"/></PARAMETERS>";
}

/** Preset files by name, each with its attack. */
using PresetFiles = std::map<std::string, int>;

inline void writePresetFiles (const PresetFiles& files)
{
    for (const auto& [fileName, attack] : files)
        writeFile (presetFile (juce::String::fromUTF8 (fileName.c_str())), stateWithAttack (attack));
}

/** Everything that is in the presets folder. A file that is no preset has an attack of -99. */
inline PresetFiles readPresetFiles()
{
    PresetFiles files;

    for (const auto& file : presetFile ({}).findChildFiles (juce::File::findFiles, false))
    {
        const auto attack = juce::ValueTree::fromXml (file.loadFileAsString()).getChildWithProperty ("id", "attack");
        files[file.getFileName().toStdString()] = attack.getProperty ("value", -99);
    }

    return files;
}

/** While it exists, writes fall short as they do on a full disk. Child processes inherit it. */
class FileSizeLimit
{
public:
    explicit FileSizeLimit (rlim_t maxBytes)
    {
        getrlimit (RLIMIT_FSIZE, &previous);
        const rlimit limit { maxBytes, previous.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() { setrlimit (RLIMIT_FSIZE, &previous); }

private:
    rlimit previous {};
};
} // namespace brindle::test
