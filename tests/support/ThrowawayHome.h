#pragma once

#include <juce_core/juce_core.h>

namespace brindle::test
{
/** Gives the process an empty home folder, so that the user's own presets and settings are out of reach. */
struct ThrowawayHome
{
    ThrowawayHome()
    {
        // The key to the display stays where it is.
        setenv ("XAUTHORITY", juce::File ("~/.Xauthority").getFullPathName().toRawUTF8(), 0);

        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~ThrowawayHome() { folder.deleteRecursively(); }

    const juce::File folder =
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("brindle-" + juce::Uuid().toString());
};
} // namespace brindle::test
