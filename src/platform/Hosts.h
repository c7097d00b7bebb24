#pragma once

#include <juce_core/juce_core.h>

namespace brindle::platform
{
/** Whether the plug-in may be run in mono by the program that has loaded it.

    On a mono track Ardour 7.3 asks for stereo in and mono out. JUCE refuses that and falls back to mono, but
    Ardour goes on sending two channels, which JUCE answers with silence. Kept in stereo, the plug-in is heard.
*/
inline bool hostCanRunMono()
{
    return ! juce::File::getSpecialLocation (juce::File::hostApplicationPath).getFileName().startsWith ("ardour-7.3.");
}
} // namespace brindle::platform
