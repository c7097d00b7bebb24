/*
 * Keeps the default display size and the auto-save switch in a settings file. Reads and writes
 * both go through getSettingsFile(), which gives null before initialise() and opens the file at
 * the first request after it. Size texts are sanitised when they are stored and again when they
 * are read, so a file edited by hand cannot yield an unknown size.
 */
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
    // A missing key reads as "0", so auto-save is off until it has been switched on.
    return file != nullptr && file->getValue (autoSaveKey, "0").getIntValue() != 0;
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
    // The round trip normalises the text: " 75 " becomes "75", and "80" matches no size and
    // becomes "100".
    return guiScalePresetToSettingsText (guiScalePresetFromText (text));
}

void GuiScaleSettings::configureStorage()
{
    storageOptions = makeSettingsOptions (productConfig);
}

SettingsFile* GuiScaleSettings::getSettingsFile()
{
    if (! initialised)
        return nullptr;

    // emplace() returns the new object, and later calls reuse it.
    return settingsFile.has_value() ? &*settingsFile : &settingsFile.emplace (storageOptions);
}

bool GuiScaleSettings::store (const juce::String& key, const juce::String& value)
{
    auto* file = getSettingsFile();
    return file != nullptr && file->setValue (key, value);
}
} // namespace brindle
