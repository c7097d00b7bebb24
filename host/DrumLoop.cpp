/*
 * Synthesises a short stereo drum pattern from sine waves and noise. makeDrumLoop() walks through
 * each drum's step string and has addHit() mix one decaying sound into the loop for each x. A
 * fixed random seed and a fixed order of hits make the result repeatable.
 */
#include "host/DrumLoop.h"

#include <string_view>

namespace brindle::host
{
namespace
{
constexpr double stepSeconds = 0.125; // Sixteenths at 120 beats a minute.
constexpr double hitSeconds = 0.5;
constexpr auto twoPi = juce::MathConstants<double>::twoPi;

double kick (double seconds, double)
{
    // This is the pitch integrated over time: it falls from 48 + 3.5 * 35 = 170.5 Hz at the start
    // towards 48 Hz.
    const auto cycles = 48.0 * seconds + 3.5 * (1.0 - std::exp (-35.0 * seconds));
    return 0.55 * std::sin (twoPi * cycles) * std::exp (-11.0 * seconds);
}

double snare (double seconds, double noise)
{
    return 0.25 * std::sin (twoPi * 185.0 * seconds) * std::exp (-28.0 * seconds)
           + 0.28 * noise * std::exp (-16.0 * seconds);
}

double hiHat (double seconds, double noise)
{
    return 0.12 * noise * std::exp (-70.0 * seconds);
}

struct Drum
{
    double (*sound) (double seconds, double noise);
    double leftGain, rightGain;
    // One character for each sixteenth. The drums need strings of equal length, because
    // makeDrumLoop() takes the number of steps from the first.
    std::string_view steps;
};

// clang-format off
constexpr Drum drums[] { { kick,  1.0, 1.0, "x.....x.x.......x.....x...x....." },
                         { snare, 1.0, 0.9, "....x.......x.......x.......x..x" },
                         { hiHat, 0.6, 1.0, "x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.xx" } };
// clang-format on

void addHit (Clip& loop, const Drum& drum, double startSeconds, juce::Random& random)
{
    // At 48000 Hz, step 31 starts at frame 186000, and its 24000 frames wrap round into the first
    // 18000.
    const auto start = (int) (startSeconds * loop.sampleRate);

    for (int i = 0; i < (int) (hitSeconds * loop.sampleRate); ++i)
    {
        // The last hits ring on into the loop's beginning.
        const auto position = (start + i) % loop.samples.getNumSamples();
        // A random number is drawn even for the kick, which ignores it, so adding or removing a
        // hit changes the noise of those after it.
        const auto value = drum.sound (i / loop.sampleRate, random.nextDouble() * 2.0 - 1.0);

        loop.samples.addSample (0, position, (float) (value * drum.leftGain));
        loop.samples.addSample (1, position, (float) (value * drum.rightGain));
    }
}
} // namespace

Clip makeDrumLoop (double sampleRate)
{
    const auto numSteps = drums[0].steps.size();

    Clip loop { { 2, (int) ((double) numSteps * stepSeconds * sampleRate) }, sampleRate };
    loop.samples.clear();
    juce::Random random (1);

    for (const auto& drum : drums)
        for (size_t step = 0; step < numSteps; ++step)
            if (drum.steps[step] == 'x')
                addHit (loop, drum, (double) step * stepSeconds, random);

    return loop;
}
} // namespace brindle::host
