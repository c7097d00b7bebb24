#pragma once

#include <juce_core/juce_core.h>

namespace brindle::platform
{
/** The file name of the program that has loaded the plug-in. */
inline juce::String getHostProgramName()
{
    return juce::File::getSpecialLocation (juce::File::hostApplicationPath).getFileName();
}

/** Whether the plug-in may be run in mono by the program that has loaded it.

    On a mono track Ardour 7.3 asks for stereo in and mono out. JUCE refuses that and falls back to mono, but
    Ardour goes on sending two channels, which JUCE answers with silence. Kept in stereo, the plug-in is heard.
*/
inline bool hostCanRunMono()
{
    return ! getHostProgramName().startsWith ("ardour-7.3.");
}

/** Whether the host keeps the editor from becoming smaller than it opened.

    Ardour takes the opening size for its frame's minimum, and renews that only for a view that cannot be resized.
*/
inline bool hostHoldsOpeningSizeAsMinimum()
{
    return getHostProgramName().startsWith ("ardour-");
}
} // namespace brindle::platform
