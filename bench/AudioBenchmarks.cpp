/*
 * Measures the plug-in's processing call and a reference shaper over the same drum loop, so that
 * their times per stereo frame can be compared. Each benchmark prepares its processor first and
 * hands measureFrames() a callback that works on the block in place. Timing starts with the first
 * KeepRunningBatch() call, which leaves the set-up out.
 */
#include "host/DrumLoop.h"
#include "processor/BrindleAudioProcessor.h"
#include "tests/support/ReferenceShaper.h"

#include <benchmark/benchmark.h>

namespace brindle::bench
{
namespace
{
constexpr int blockSize = 512;
constexpr double sampleRate = 48000.0;

/** Runs the drum loop through in blocks, and counts each stereo frame as one iteration. */
void measureFrames (benchmark::State& state, const std::function<void (juce::AudioBuffer<float>&)>& process)
{
    const auto loop = host::makeDrumLoop (sampleRate).samples;
    juce::AudioBuffer<float> block (2, blockSize);

    // At 48000 Hz the loop has 192000 frames, so start wraps at 191488, which is 374 blocks, and
    // no copy runs past the end.
    for (int start = 0; state.KeepRunningBatch (blockSize);
         start = (start + blockSize) % (loop.getNumSamples() - blockSize))
    {
        for (int channel = 0; channel < 2; ++channel)
            block.copyFrom (channel, 0, loop, channel, start, blockSize);

        process (block);
        benchmark::DoNotOptimize (block.getReadPointer (0));
    }
}

void stereoFrame (benchmark::State& state)
{
    BrindleAudioProcessor processor;
    processor.prepareToPlay (sampleRate, blockSize);
    juce::MidiBuffer midi;

    measureFrames (state, [&] (auto& block) { processor.processBlock (block, midi); });
}

void stereoFrameOfPlainReference (benchmark::State& state)
{
    test::Settings settings;
    // Keeps the compiler from folding the default settings into the reference as constants.
    benchmark::DoNotOptimize (settings);
    test::ReferenceShaper reference (sampleRate, settings);

    measureFrames (state, [&] (auto& block) { reference.process (block, settings); });
}

BENCHMARK (stereoFrame);
BENCHMARK (stereoFrameOfPlainReference);
} // namespace
} // namespace brindle::bench
