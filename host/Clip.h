#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace brindle::host
{
/** A piece of mono or stereo audio in memory. */
struct Clip
{
    juce::AudioBuffer<float> samples;
    double sampleRate = 0.0;
};
} // namespace brindle::host
