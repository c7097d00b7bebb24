#pragma once

#include "host/HostedPlugin.h"

#include <atomic>
#include <thread>

namespace brindle::test
{
using Audio = juce::AudioBuffer<float>;

/** -100 dBFS: how far the plug-in may be from the reference. */
inline constexpr float tolerance = 1.0e-5f;

/** Decaying hits of a low tone and noise, from a fixed seed: some at full scale, some quiet, unlike in each channel. */
inline Audio makeHits (int numChannels, double sampleRate, double seconds = 0.3)
{
    Audio audio (numChannels, (int) (seconds * sampleRate));
    juce::Random random (7);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            const auto beats = i / sampleRate / (0.07 + 0.02 * channel);
            const auto sinceHit = beats - std::floor (beats);
            const auto level = ((int) beats % 3 == 1 ? 0.05 : 1.0) * std::exp (-4.0 * sinceHit);

            audio.setSample (channel, i,
                             (float) (level * (0.6 * std::cos (50.0 * sinceHit) + 0.8 * random.nextDouble() - 0.4)));
        }
    }

    return audio;
}

/** The largest difference between two pieces of audio from a sample on; infinite if either is not finite. */
inline float maxDifference (const Audio& a, const Audio& b, int start = 0)
{
    auto largest = 0.0f;

    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (auto i = start; i < a.getNumSamples(); ++i)
        {
            const auto difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));
            largest = std::max (largest, std::isfinite (difference) ? difference : INFINITY);
        }
    }

    return largest;
}

inline bool isFinite (const Audio& audio)
{
    return std::isfinite (maxDifference (audio, audio));
}

/** A copy of the audio, run through an active plug-in. */
inline Audio processed (juce::AudioProcessor& plugin, const Audio& input, int blockSize = host::maxBlockSize)
{
    Audio audio;
    audio.makeCopyOf (input);
    host::process (plugin, audio, blockSize);
    return audio;
}

/** While it exists, a second thread automates an active plug-in and runs audio through it. */
class AudioThread
{
public:
    explicit AudioThread (juce::AudioProcessor& plugin)
        : thread ([this, &plugin] (std::stop_token stop) { run (plugin, stop); })
    {
    }

    std::atomic<int> numBlocks { 0 };
    std::atomic<bool> allFinite { true };

private:
    /** A debug build paints more slowly than this automates, and its message loop would never come to an end. */
    static constexpr int numAutomatedBlocks = 1000;

    void run (juce::AudioProcessor& plugin, std::stop_token stop)
    {
        const auto input = makeHits (plugin.getTotalNumInputChannels(), 48000.0, 0.002);
        juce::Random random (3);

        while (! stop.stop_requested())
        {
            // Few values, or their texts would go on filling JUCE's caches and look like a leak.
            if (numBlocks < numAutomatedBlocks)
                plugin.getParameters()[random.nextInt (10)]->setValueNotifyingHost ((float) random.nextInt (3) / 2.0f);

            if (! isFinite (processed (plugin, input)))
                allFinite = false;

            ++numBlocks;

            // A sound card's pace, which also leaves the callback lock free most of the time.
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
    }

    std::jthread thread;
};
} // namespace brindle::test
