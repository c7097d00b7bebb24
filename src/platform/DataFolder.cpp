#include "platform/DataFolder.h"

namespace brindle::platform
{
juce::File getDataFolder (const juce::String& relativePath)
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile (relativePath);
}

juce::PropertiesFile::Options makeOptionsForDataFolder (const juce::String& relativePath)
{
    juce::PropertiesFile::Options options;

#if JUCE_WINDOWS
    options.folderName = relativePath;
#else
    // Only on Windows does JUCE look for a relative folder in the application-data folder.
    options.folderName = getDataFolder (relativePath).getFullPathName();
    options.osxLibrarySubFolder = "Application Support";
#endif

    return options;
}
} // namespace brindle::platform
