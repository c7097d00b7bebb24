/*
 * Holds settings as two XML trees, one for the user and one for all users. Reading asks the user's
 * tree first; writing changes that tree alone and saves it at once. A failed save sets a flag,
 * which the destructor checks.
 */
#include "topbar/SettingsFile.h"

#include "processor/GuardedXml.h"

namespace brindle
{
namespace
{
constexpr auto rootTag = "PROPERTIES";
constexpr auto entryTag = "VALUE";
constexpr auto keyAttribute = "name";
constexpr auto valueAttribute = "val";

std::unique_ptr<juce::XmlElement> loadValues (const juce::File& file)
{
    auto xml = loadGuardedXml (file, CharacterData::keep);
    // A missing, refused or foreign file becomes an empty root, so neither tree is ever null.
    return xml != nullptr && xml->hasTagName (rootTag) ? std::move (xml) : std::make_unique<juce::XmlElement> (rootTag);
}

/** Of several entries for a key the last counts, as it does for JUCE. */
juce::XmlElement* findEntry (const juce::XmlElement& values, juce::StringRef key)
{
    juce::XmlElement* found = nullptr;

    for (auto* entry : values.getChildWithTagNameIterator (entryTag))
        if (entry->compareAttribute (keyAttribute, key))
            found = entry;

    return found;
}
} // namespace

SettingsFile::SettingsFile (juce::PropertiesFile::Options options)
    : file (options.getDefaultFile()),
      userValues (loadValues (file))
{
    // The user's path and values were taken in the initialisers, so changing this copy affects
    // only the second file.
    options.commonToAllUsers = true;
    commonValues = loadValues (options.getDefaultFile());
}

SettingsFile::~SettingsFile()
{
    if (needsSaving)
        save();
}

juce::String SettingsFile::getValue (juce::StringRef key, const juce::String& defaultValue) const
{
    // The first entry found ends the search, even if its text is empty.
    for (const auto* values : { userValues.get(), commonValues.get() })
        if (const auto* entry = findEntry (*values, key))
            return entry->getStringAttribute (valueAttribute);

    return defaultValue;
}

bool SettingsFile::setValue (const juce::String& key, const juce::String& value)
{
    auto* entry = findEntry (*userValues, key);

    // A key known only from the common file gets its own entry here, which hides the common one
    // from then on.
    if (entry == nullptr)
        entry = userValues->createNewChildElement (entryTag);

    entry->setAttribute (keyAttribute, key);
    entry->setAttribute (valueAttribute, value);
    return save();
}

bool SettingsFile::save()
{
    needsSaving = ! saveGuardedXml (file, *userValues, CharacterData::keep);
    return ! needsSaving;
}
} // namespace brindle
