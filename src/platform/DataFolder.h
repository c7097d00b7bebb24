#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace brindle::platform
{
/** A folder inside the user's application-data folder. It need not exist. */
juce::File getDataFolder (const juce::String& relativePath);

/** Options that put a properties file into getDataFolder (relativePath). */
juce::PropertiesFile::Options makeOptionsForDataFolder (const juce::String& relativePath);
} // namespace brindle::platform
