#pragma once

#include "host/Clip.h"

namespace brindle::host
{
/** Reads a mono or stereo WAV file, or throws a HostError. */
Clip readWav (const juce::File& file);

/** Writes a 32-bit float WAV file, or throws a HostError and leaves what was there. */
void writeWav (const juce::File& file, const Clip& clip);
} // namespace brindle::host
