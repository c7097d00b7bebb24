#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace brindle
{
/** A properties file in JUCE's XML form. Message thread only.

    It takes the place of juce::PropertiesFile, which hands the file and each value in it to the parser
    unchecked, and takes a short write for a success. A file that the XML guard refuses counts as no
    file, and so does one in JUCE's binary forms. Entries that nobody sets stay as they were found.
*/
class SettingsFile
{
public:
    /** Reads the user's file, and the one for all users that supplies the keys it lacks. */
    explicit SettingsFile (juce::PropertiesFile::Options options);

    /** Tries once more to write what could not be written. */
    ~SettingsFile();

    /** The text stored under a key. */
    juce::String getValue (juce::StringRef key, const juce::String& defaultValue) const;

    /** Sets a key and writes the user's file. If that fails the file stays whole, and the value holds in memory. */
    bool setValue (const juce::String& key, const juce::String& value);

private:
    bool save();

    const juce::File file;
    std::unique_ptr<juce::XmlElement> userValues, commonValues;
    bool needsSaving = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsFile)
};
} // namespace brindle
