#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace brindle
{
/** The product's names and the figures that size its window. */
struct ProductConfig
{
    juce::String productName;
    juce::String version;
    juce::String makerKey; ///< The maker's folder in the application-data folder.

    float heightFraction = 0.0f; ///< Default editor height, as a fraction of the display's.
    float aspectRatio = 0.0f;    ///< Editor width divided by height.
    float topBarFraction = 0.0f; ///< Top bar height, as a fraction of the editor's.
    float minWidth = 0.0f;
    float maxWidth = 0.0f;
};

/** The values for Brindle Q3. */
ProductConfig makeProductConfig();

/** The folder for this version's presets and settings, relative to the application-data folder. */
juce::String getVersionFolderPath (const ProductConfig& config);

/** The options that open the product's settings file. */
juce::PropertiesFile::Options makeSettingsOptions (const ProductConfig& config);
} // namespace brindle
