#pragma once

#include "processor/ProductConfig.h"
#include "topbar/SettingsFile.h"

namespace brindle
{
/** The display-size keys of the settings file. Message thread only.

    Until initialise() has run, reads give their defaults and writes fail. A setter returns whether
    the file was written; if it was not, the value still holds for the life of this object.
*/
class GuiScaleSettings
{
public:
    /** Points the store at the product's settings file, which is opened on first use. */
    void initialise (const ProductConfig& config);

    /** Whether each size that is chosen becomes the default. */
    bool isGuiScaleAutoSaveEnabled();
    bool setGuiScaleAutoSaveEnabled (bool enabled);

    /** The size, in percent, at which new editors open. */
    juce::String getDefaultGuiScalePreset (const juce::String& defaultText);
    bool setDefaultGuiScalePreset (const juce::String& text);

    /** One of "50", "75", "100", "125" and "150". Any other text gives "100". */
    static juce::String sanitiseGuiScaleText (const juce::String& text);

private:
    void configureStorage();
    SettingsFile* getSettingsFile();
    bool store (const juce::String& key, const juce::String& value);

    ProductConfig productConfig;
    juce::PropertiesFile::Options storageOptions;
    std::optional<SettingsFile> settingsFile;
    bool initialised = false;
};
} // namespace brindle
