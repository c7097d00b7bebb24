/*
 * Plays test signals through the processor and compares the result with ReferenceShaper, within a
 * tolerance, over modes, rates, range ends and automation. Other tests need no reference: they
 * compare the processor with itself or with its input, and cover block sizes, bypass, bad samples,
 * the meters, and allocations and locks while processing. The processor keeps filters, ramps and
 * meter levels from block to block, so it matters whether a test calls start() again between two
 * renderings or leaves it out on purpose.
 */
#include "tests/support/Audio.h"
#include "tests/support/CallCounter.h"
#include "tests/support/ProcessorFixture.h"

namespace brindle::test
{
class SignalPath : public ProcessorFixture
{
protected:
    // Applies the settings before activating, so that processing begins with them. A test that
    // wants ramps changes parameters after this call.
    void start (const Settings& settings, int numChannels = 2, double sampleRate = 48000.0)
    {
        apply (settings);
        host::activate (processor, numChannels, sampleRate);
    }

    float errorAgainstReference (const Settings& settings, int numChannels, double sampleRate)
    {
        start (settings, numChannels, sampleRate);

        auto expected = makeHits (numChannels, sampleRate);
        // Has to come before the reference, which overwrites the dry input in the same buffer.
        const auto actual = processed (processor, expected);
        ReferenceShaper (sampleRate, settings).process (expected, settings);
        return maxDifference (actual, expected);
    }

    void play (float level, int numSamples)
    {
        Audio audio (processor.getTotalNumInputChannels(), numSamples);

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            std::fill_n (audio.getWritePointer (channel), numSamples, level);

        juce::MidiBuffer midi;
        processor.processBlock (audio, midi);
    }
};

TEST_F (SignalPath, MatchesTheReferenceInEveryModeFocusLayoutAndRate)
{
    for (const auto sampleRate : { 8000.0, 44100.0, 48000.0, 96000.0, 192000.0 })
        for (const auto numChannels : { 1, 2 })
            for (const auto mode : { 0.0f, 1.0f, 2.0f })
                for (const auto focus : { 0.0f, 1.0f, 2.0f })
                    EXPECT_LE (errorAgainstReference ({ .mode = mode, .focus = focus }, numChannels, sampleRate),
                               tolerance)
                        << sampleRate << " Hz, " << numChannels << " channels, mode " << mode << ", focus " << focus;
}

TEST_F (SignalPath, MatchesTheReferenceAtEveryCombinationOfRangeEnds)
{
    // Each of the 7 bits picks one end of a range, which gives 128 corners. Corner 5 is binary
    // 101: attack and sensitivity are high, the rest low.
    for (int corner = 0; corner < 128; ++corner)
    {
        const auto end = [corner] (int bit, float low, float high) { return (corner >> bit & 1) != 0 ? high : low; };

        const Settings settings { .attack = end (0, -12, 12),
                                  .sustain = end (1, -12, 12),
                                  .sensitivity = end (2, 0, 100),
                                  .punch = end (3, 0, 100),
                                  .clip = end (4, 0, 100),
                                  .mix = end (5, 0, 100),
                                  .output = end (6, -12, 12) };

        EXPECT_LE (errorAgainstReference (settings, 1, 48000.0), tolerance) << "corner " << corner;
    }
}

TEST_F (SignalPath, MatchesTheReferenceUnderAutomation)
{
    start ({});
    // Lives through the whole loop, because its state has to carry on from block to block like the
    // processor's.
    ReferenceShaper reference (48000.0, {});
    auto input = makeHits (2, 48000.0, 4.0);
    juce::Random random (11);

    // A block has at most 2000 samples, so the condition keeps it inside the input.
    for (int position = 0, length = 0; position + 2000 < input.getNumSamples(); position += length)
    {
        // Often before the last ramp has ended, and often to the end of a range.
        length = 1 + random.nextInt (2000);

        // About a third of the parameters change per block. The drawn value runs from -0.1 to 1.2
        // before it is clamped, so some 8 % land on the low end and 15 % on the high end.
        for (auto* parameter : processor.getParameters())
            if (random.nextInt (3) == 0)
                parameter->setValueNotifyingHost (std::clamp (random.nextFloat() * 1.3f - 0.1f, 0.0f, 1.0f));

        // Refers to the samples of input without copying them, so the reference shapes that
        // stretch in place. The processor must have had it first.
        Audio expected (input.getArrayOfWritePointers(), 2, position, length);
        const auto actual = processed (processor, expected);

        // Read back from the processor, since a drawn value may have been rounded on the way in.
        reference.process (expected, { value ("power"), value ("mode"), value ("attack"), value ("sustain"),
                                       value ("sensitivity"), value ("focus"), value ("punch"), value ("clip"),
                                       value ("mix"), value ("output") });

        ASSERT_LE (maxDifference (actual, expected), tolerance) << "at sample " << position;
    }
}

TEST_F (SignalPath, TheBlockSizeDoesNotChangeTheSound)
{
    const auto renderWithRamps = [this] (int blockSize)
    {
        start ({});
        apply ({ .attack = -9, .punch = 90, .clip = 70, .output = 3 });
        return processed (processor, makeHits (2, 48000.0, 0.1), blockSize);
    };

    const auto expected = renderWithRamps (512);

    // The results must be equal to the bit, so not even a ramp may depend on where a block begins.
    for (const auto blockSize : { 1, 7, 4800 })
        EXPECT_EQ (maxDifference (renderWithRamps (blockSize), expected), 0.0f) << blockSize;
}

TEST_F (SignalPath, PowerOffIsExactlyDryAfter960Samples)
{
    start ({ .output = 6 });
    processor.setParameterValue ("power", 0.0f);

    const auto input = makeHits (2, 48000.0);
    const auto output = processed (processor, input);

    // Sample 958 or a later one still differs, but from 959, the 960th sample, on all are dry. At
    // 48 kHz that is 20 ms.
    EXPECT_GT (maxDifference (output, input, 958), 0.0f);
    EXPECT_EQ (maxDifference (output, input, 959), 0.0f);

    // One second at a steady level lets both meters fall from the earlier peaks, which differed.
    play (0.1f, 48000);
    EXPECT_EQ (processor.getOutputLevel (0), processor.getInputLevel (0));
}

TEST_F (SignalPath, DenormalsAreFlushedToZero)
{
    start ({}, 1);

    Audio audio (1, 64);
    // A quarter of the smallest normal float can only be held as a denormal.
    std::fill_n (audio.getWritePointer (0), 64, std::numeric_limits<float>::min() / 4.0f);

    EXPECT_EQ (processed (processor, audio).getMagnitude (0, 64), 0.0f);
}

TEST_F (SignalPath, ANonFiniteSampleCountsAsSilence)
{
    auto input = makeHits (2, 48000.0, 0.1);
    input.setSample (0, 100, 0.0f);
    start ({});
    const auto expected = processed (processor, input);

    for (const auto bad : { NAN, INFINITY, -INFINITY })
    {
        input.setSample (0, 100, bad);
        // Starts afresh, so that each rendering begins from the same state as the expected one.
        start ({});
        EXPECT_EQ (maxDifference (processed (processor, input), expected), 0.0f) << bad;
    }
}

TEST_F (SignalPath, RecoversFromAnOverflowByTheNextBlock)
{
    const auto input = makeHits (1, 48000.0);

    for (const auto focus : { 0.0f, 1.0f, 2.0f })
    {
        start ({ .focus = focus, .output = 12 }, 1);
        const auto expected = processed (processor, input);
        const auto expectedLevel = processor.getOutputLevel (0);

        Audio overload (1, 512);
        // The largest finite float, which the 12 dB of output gain would push past the range of
        // float.
        std::fill_n (overload.getWritePointer (0), 512, std::numeric_limits<float>::max());
        EXPECT_TRUE (isFinite (processed (processor, overload)));

        // There is no start() after the overload, so this can only match if the processor has
        // cleared its own state.
        EXPECT_EQ (maxDifference (processed (processor, input), expected), 0.0f) << "focus " << focus;
        EXPECT_EQ (processor.getOutputLevel (0), expectedLevel) << "focus " << focus;
    }
}

TEST_F (SignalPath, TheDetectorStillFindsTransientsWhereItsCutOffsReachNyquist)
{
    for (const auto sampleRate : { 400.0, 440.0, 2400.0, 3000.0, 4000.0, 4800.0 })
    {
        // A detector that has blown up takes everything for a transient, or nothing.
        start ({ .attack = 12, .sustain = 0, .focus = 2, .punch = 0, .clip = 0 }, 1, sampleRate);

        Audio steadyTone (1, (int) sampleRate * 3);

        // Alternating signs make a tone at exactly half the sample rate.
        for (int i = 0; i < steadyTone.getNumSamples(); ++i)
            steadyTone.setSample (0, i, i % 2 == 0 ? 0.1f : -0.1f);

        const auto output = processed (processor, steadyTone);
        const auto oneSecond = (int) sampleRate;

        // The onset has to be boosted, up to about 0.4 at 12 dB. By the third second the tone
        // counts as steady and has to be back near its own 0.1.
        EXPECT_GT (output.getMagnitude (0, oneSecond), 0.25f) << sampleRate;
        EXPECT_LT (output.getMagnitude (2 * oneSecond, oneSecond), 0.11f) << sampleRate;
    }
}

TEST_F (SignalPath, MetersShowPeaksFromMinus60ToZeroDecibels)
{
    start ({ .mix = 0, .output = -12 });

    // The position is (dB + 60) / 60, held between 0 and 1: 0.5 is -6.02 dB and gives 53.98 / 60 =
    // 0.8997. The output is 12 dB lower, which is 12 / 60 = 0.2. The levels rise from case to case
    // because the meters fall only slowly.
    for (const auto& [level, position] : { std::pair { 1.0e-6f, 0.0f }, { 0.001f, 0.0f }, { -0.5f, 0.8997f } })
    {
        play (level, 16);
        EXPECT_NEAR (processor.getInputLevel (1), position, 1.0e-4) << level;
        EXPECT_NEAR (processor.getOutputLevel (1), std::max (position - 0.2f, 0.0f), 1.0e-4) << level;
    }

    play (2.0f, 16);
    EXPECT_EQ (processor.getInputLevel (0), 1.0f);
}

TEST_F (SignalPath, MetersFallWithA75MsTimeConstant)
{
    start ({});
    play (1.0f, 16);
    // A block without samples takes no time, so the level must not fall.
    play (0.0f, 0);
    EXPECT_EQ (processor.getInputLevel (0), 1.0f);

    // In mono the second channel only falls.
    start ({}, 1);
    const auto before = processor.getInputLevel (1);
    // 3600 samples at 48 kHz are 75 ms, one time constant, which leaves 1/e or about 37 % of the
    // level.
    play (1.0f, 3600);

    EXPECT_GT (before, 0.99f);
    // Channel numbers outside the range are limited: -1 reads the first channel, and 2 below reads
    // the second.
    EXPECT_EQ (processor.getInputLevel (-1), 1.0f);
    EXPECT_NEAR (processor.getInputLevel (2), before * std::exp (-1.0f), 1.0e-5);
}

TEST_F (SignalPath, ProcessingAllocatesNothingAndTakesNoLock)
{
    callCounts = {};
    apply ({});
    processor.prepareToPlay (48000.0, 512);
    // Preparing is expected to allocate and lock. If nothing was counted here, the zeros below
    // would prove nothing.
    ASSERT_GT (callCounts.allocations, 0) << "The counters do not work.";
    ASSERT_GT (callCounts.locks, 0) << "The counters do not work.";

    // The very first block, with every ramp running and an overflow to clear.
    apply ({ 0, 2, -3, 4, 10, 0, 80, 90, 50, -6 });
    auto audio = makeHits (2, 48000.0, 0.05);
    audio.setSample (0, 10, std::numeric_limits<float>::max());
    audio.setSample (0, 11, -std::numeric_limits<float>::max());
    juce::MidiBuffer midi;

    callCounts = {};
    processor.processBlock (audio, midi);
    // Copied at once, because the checks may allocate memory themselves.
    const auto counts = callCounts;

    EXPECT_EQ (counts.allocations, 0);
    EXPECT_EQ (counts.locks, 0);
}
} // namespace brindle::test
