/*
 * Supplies the product's fixed figures and derives the folder path and settings options from them.
 */
#include "processor/ProductConfig.h"

#include "platform/DataFolder.h"

namespace brindle
{
ProductConfig makeProductConfig()
{
    return { .productName = "Brindle Q3",
             .version = "1.0.0",
             .makerKey = "VelmorAudio",
             .heightFraction = 0.6f,
             .aspectRatio = 1.55f,
             .topBarFraction = 0.09f,
             .minWidth = 500.0f,
             .maxWidth = 1560.0f };
}

juce::String getVersionFolderPath (const ProductConfig& config)
{
    // The version is part of the path, so changing it, the product name or the maker key leads to
    // another folder, where presets and settings saved earlier are not found.
    return config.makerKey + "/" + config.productName + "/version_" + config.version;
}

juce::PropertiesFile::Options makeSettingsOptions (const ProductConfig& config)
{
    auto options = platform::makeOptionsForDataFolder (getVersionFolderPath (config));
    options.applicationName = config.productName;
    options.filenameSuffix = ".settings";
    return options;
}
} // namespace brindle
