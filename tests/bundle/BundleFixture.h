/*
 * Gives each test its own plugin instance, loaded as the fixture is constructed, with helpers to
 * read it.
 */
#pragma once

#include "tests/support/Audio.h"
#include "tests/support/Printing.h"

#include <gmock/gmock.h>

namespace brindle::test
{
/** An instance from the built bundle, reached only through VST3. */
class BundleFixture : public testing::Test
{
protected:
    static std::unique_ptr<juce::AudioPluginInstance> load() { return host::loadPlugin (host::getBuiltBundle()); }

    static juce::String getLibraryPath (const juce::File& bundle = host::getBuiltBundle())
    {
        // Takes the first library found at any depth. With none, juce::Array yields a default File
        // and the path is empty.
        return bundle.findChildFiles (juce::File::findFiles, true, "*.so")[0].getFullPathName();
    }

    juce::String textOf (const char* name) const { return host::findParameter (*plugin, name).getCurrentValueAsText(); }

    std::unique_ptr<juce::AudioPluginInstance> plugin = load();
};
} // namespace brindle::test
