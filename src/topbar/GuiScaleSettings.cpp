#include "topbar/GuiScaleSettings.h"

#include "topbar/GuiScalePreset.h"

namespace brindle
{
namespace
{
constexpr auto defaultSizeKey = "defaultGuiScalePreset";
constexpr auto autoSaveKey = "guiScaleAutoSaveEnabled";
} // namespace

void GuiScaleSettings::initialise (const ProductConfig& config)
{
    productConfig = config;
    configureStorage();
    initialised = true;
}

bool GuiScaleSettings::isGuiScaleAutoSaveEnabled()
{
    const auto* file = getSettingsFile();
    return file != nullptr && file->getBoolValue (autoSaveKey, false);
}

bool GuiScaleSettings::setGuiScaleAutoSaveEnabled (bool enabled)
{
    return store (autoSaveKey, enabled ? "1" : "0");
}

juce::String GuiScaleSettings::getDefaultGuiScalePreset (const juce::String& defaultText)
{
    const auto* file = getSettingsFile();
    return sanitiseGuiScaleText (file != nullptr ? file->getValue (defaultSizeKey, defaultText) : defaultText);
}

bool GuiScaleSettings::setDefaultGuiScalePreset (const juce::String& text)
{
    return store (defaultSizeKey, sanitiseGuiScaleText (text));
}

juce::String GuiScaleSettings::sanitiseGuiScaleText (const juce::String& text)
{
    return guiScalePresetToSettingsText (guiScalePresetFromText (text));
}

void GuiScaleSettings::configureStorage()
{
    appProperties.setStorageParameters (makeSettingsOptions (productConfig));
}

juce::PropertiesFile* GuiScaleSettings::getSettingsFile()
{
    return initialised ? appProperties.getUserSettings() : nullptr;
}

bool GuiScaleSettings::store (juce::StringRef key, const juce::String& value)
{
    auto* file = getSettingsFile();

    if (file == nullptr)
        return false;

    file->setValue (key, value);

    // JUCE takes a short write (a full disk) for a success, so the value is read back.
    const auto written =
        file->saveIfNeeded() && juce::PropertiesFile (appProperties.getStorageParameters()).getValue (key) == value;

    file->setNeedsToBeSaved (! written);
    return written;
}
} // namespace brindle
