/*
 * Splits the signal into a transient and a sustained part by comparing a fast and a slow envelope,
 * gives each part its own gain, then saturates, clips and mixes the result. prepareToPlay() has to
 * run first, as it derives the filters, follower coefficients and ramps from the sample rate.
 * processBlock() then reads the parameters once per block, steps the smoothers once per sample and
 * sends each input channel through shapeSample(). Filters and envelopes are kept per channel,
 * while smoothers and clipper are shared. Block peaks end in atomic meter levels, which the two
 * getters read.
 */
#include "processor/BrindleAudioProcessor.h"

namespace brindle
{
namespace
{
constexpr float lowPassHz = 220.0f;
constexpr float highPassHz = 2400.0f;
constexpr float meterDecaySeconds = 0.075f;
constexpr float overflowLevel = 1.0e12f; // +240 dBFS

/** A mode's follower times in seconds, and its factor on the transient weight. */
struct ModeTimes
{
    float fastAttack, fastRelease, slowAttack, slowRelease, gain;
};

// Rows are indexed by the constants in Mode. In each pair the attack must stay shorter than the
// release, because follow() tells the two apart by size.
constexpr std::array modeTimes {
    ModeTimes { 0.0006f, 0.014f, 0.016f, 0.12f, 1.10f }, // Tight
    ModeTimes { 0.0003f, 0.012f, 0.034f, 0.24f, 1.25f }, // Punch
    ModeTimes { 0.0012f, 0.030f, 0.045f, 0.32f, 0.86f }, // Smooth
};

float timeToCoefficient (float seconds, double sampleRate)
{
    // The envelope's distance from a steady level shrinks to 1/e in the given time. For 0.0003 s
    // at 48 kHz that is 14.4 samples, so the coefficient is exp (-1 / 14.4), about 0.933. The
    // lower bounds rule out a division by zero.
    const auto samples = std::max ((double) seconds, 0.00001) * sampleRate;
    return (float) std::exp (-1.0 / std::max (samples, 1.0));
}

/** A filter designed at or beyond Nyquist is unstable. */
float heldUnderNyquist (float cutOff, double sampleRate)
{
    // At a sample rate of 4 kHz, for example, the 2400 Hz high-pass is held at 1960 Hz.
    return cutOff < sampleRate * 0.5 ? cutOff : (float) (sampleRate * 0.49);
}

float follow (float envelope, float level, float attack, float release) noexcept
{
    // Attack is always the smaller coefficient, so this picks it for a rising level without a branch to mispredict.
    const auto distance = envelope - level;
    // With coefficients 0.9 and 0.99, a rise from 0 to 1 has distance -1, and the larger of -0.9
    // and -0.99 is the attack's, giving 0.1. A fall from 1 to 0 has distance 1, and the larger
    // product is the release's, giving 0.99.
    return std::max (distance * attack, distance * release) + level;
}

float finiteOr (float value, float fallback) noexcept
{
    return std::isfinite (value) ? value : fallback;
}

float levelToMeterPosition (float level)
{
    // Maps -60 dB to 0 and 0 dB to 1, so -30 dB lands at 0.5. Silence comes out as -72 dB and is
    // clamped to 0.
    const auto decibels = juce::Decibels::gainToDecibels (std::abs (level), -72.0f);
    return std::clamp ((decibels + 60.0f) / 60.0f, 0.0f, 1.0f);
}
} // namespace

//==============================================================================
void BrindleAudioProcessor::prepareToPlay (double newSampleRate, int)
{
    // Stored first, because the filter and mode table updates below read it.
    sampleRate = newSampleRate;

    updateDetectorFilters();
    updateModeTable();
    resetDspState();

    for (const auto& [smoother, target, rampSeconds] : readSmootherSettings())
    {
        // Sets the ramp length, then jumps straight to the current setting, so that playback does
        // not start with a glide from old values.
        smoother.reset (sampleRate, rampSeconds);
        smoother.setCurrentAndTargetValue (target);
    }
}

void BrindleAudioProcessor::updateDetectorFilters()
{
    using Coefficients = juce::dsp::IIR::Coefficients<float>;

    const auto lowPass = Coefficients::makeLowPass (sampleRate, heldUnderNyquist (lowPassHz, sampleRate));
    const auto highPass = Coefficients::makeHighPass (sampleRate, heldUnderNyquist (highPassHz, sampleRate));

    for (size_t channel = 0; channel < maxChannels; ++channel)
    {
        lowPassFilters[channel].coefficients = lowPass;
        highPassFilters[channel].coefficients = highPass;
    }
}

void BrindleAudioProcessor::updateModeTable()
{
    for (size_t mode = 0; mode < modeTable.size(); ++mode)
    {
        // The mode table must not have more rows than modeTimes.
        const auto& times = modeTimes[mode];

        modeTable[mode] = { .fastAttack = timeToCoefficient (times.fastAttack, sampleRate),
                            .fastRelease = timeToCoefficient (times.fastRelease, sampleRate),
                            .slowAttack = timeToCoefficient (times.slowAttack, sampleRate),
                            .slowRelease = timeToCoefficient (times.slowRelease, sampleRate),
                            .gain = times.gain };
    }
}

void BrindleAudioProcessor::resetDspState()
{
    for (size_t channel = 0; channel < maxChannels; ++channel)
        resetChannel (channel);
}

void BrindleAudioProcessor::resetChannel (size_t channel)
{
    lowPassFilters[channel].reset();
    highPassFilters[channel].reset();
    envelopes[channel] = {};
}

// Percentages become fractions from 0 to 1. Output becomes a gain here, but attack and sustain
// stay in decibels, because shapeSample() scales them by a weight before converting them. Power is
// a 1 or 0 that ramps like the rest, so switching it crossfades.
std::array<BrindleAudioProcessor::SmootherSetting, 8> BrindleAudioProcessor::readSmootherSettings() noexcept
{
    using namespace ParameterIds;

    // The ramp times must stay doubles: as floats they come out a sample short at 48 kHz.
    return { { { attackSmoother, getParameterValue (attack), 0.02 },
               { sustainSmoother, getParameterValue (sustain), 0.02 },
               { sensitivitySmoother, getParameterValue (sensitivity) * 0.01f, 0.03 },
               { punchSmoother, getParameterValue (punch) * 0.01f, 0.03 },
               { clipSmoother, getParameterValue (clip) * 0.01f, 0.03 },
               { mixSmoother, getParameterValue (mix) * 0.01f, 0.03 },
               { outputGainSmoother, juce::Decibels::decibelsToGain (getParameterValue (output)), 0.02 },
               { powerSmoother, isPowerOn() ? 1.0f : 0.0f, 0.02 } } };
}

//==============================================================================
forcedinline float BrindleAudioProcessor::detectorInput (float x, size_t channel, int focusIndex) noexcept
{
    // Both filters always run, so that a change of focus finds them settled.
    const auto low = lowPassFilters[channel].processSample (x);
    const auto high = highPassFilters[channel].processSample (x);

    if (focusIndex <= Focus::low)
        return low;

    if (focusIndex >= Focus::high)
        return high;

    // Favours the highs. Far below both cut-offs, low is about x and high about 0, which leaves
    // 0.55 x. Between them about 0.75 x remains, and far above them the full x.
    return (x - low) * 0.2f + x * 0.55f + high * 0.25f;
}

forcedinline float BrindleAudioProcessor::softClip (float y, float clip) noexcept
{
    // One clipper can serve all channels, since it holds figures derived from the amount and
    // nothing of the signal.
    return clipper.process (y, clip);
}

forcedinline float BrindleAudioProcessor::shapeSample (float x, size_t channel, const ShaperSettings& settings,
                                                       int focusIndex, const ModeCoefficients& mode) noexcept
{
    const auto level = std::abs (detectorInput (x, channel, focusIndex));

    auto& envelope = envelopes[channel];
    envelope.fast = follow (envelope.fast, level, mode.fastAttack, mode.fastRelease);
    envelope.slow = follow (envelope.slow, level, mode.slowAttack, mode.slowRelease);

    // A sample near the largest float overflows the detector, or leaves it deaf for a long time. Also true for NaN.
    if (! (envelope.fast < overflowLevel))
        resetChannel (channel);

    // How far the fast envelope leads the slow one, relative to its own height, so that loud and
    // quiet hits score alike. Equal envelopes still give about 0.12, and a hit out of silence
    // comes close to 1. The small addend avoids 0 / 0 in silence and just after a reset.
    const auto lead = std::max (envelope.fast - 0.88f * envelope.slow, 0.0f) / (envelope.fast + 0.0001f);
    // At 60 % sensitivity in Punch mode the factor is 1.16 * 1.25 = 1.45, so a lead of 0.12 weighs
    // about 0.17, and one above about 0.69 is capped at 1.
    const auto transientWeight = std::min (lead * (settings.sensitivity * 1.35f + 0.35f) * mode.gain, 1.0f);
    // Even a full transient leaves the sustain setting some hold: a weight of 0.22 without punch,
    // 0.30 at full punch.
    const auto sustainWeight = 1.0f - (0.78f - 0.08f * settings.punch) * transientWeight;

    const auto attackGain = fast::decibelsToGain (transientWeight * settings.attackDb);
    const auto sustainGain = fast::decibelsToGain (sustainWeight * settings.sustainDb);
    const auto transient = transientWeight * x;

    // The two parts add up to x, so equal gains would merely scale it.
    auto y = sustainGain * (x - transient) + attackGain * transient;
    y += punchSaturation (transient, transientWeight, settings.punch);
    y = softClip (y, settings.clip);

    // Output gain comes after the mix, so it applies to the dry signal too.
    return ((y - x) * settings.mix + x) * settings.outputGain;
}

void BrindleAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    // Also bounded by maxChannels, the size of the per-channel filter and envelope arrays.
    const auto numInputs = std::min ({ getTotalNumInputChannels(), buffer.getNumChannels(), (int) maxChannels });
    const auto numOutputs = std::min (getTotalNumOutputChannels(), buffer.getNumChannels());

    // Outputs without a matching input may hold leftovers from the host, so they are silenced.
    for (auto channel = numInputs; channel < numOutputs; ++channel)
        buffer.clear (channel, 0, numSamples);

    for (const auto& setting : readSmootherSettings())
        setting.smoother.setTargetValue (setting.target);

    const auto mode = modeTable[(size_t) std::clamp (getModeIndex(), Mode::tight, Mode::smooth)];
    const auto focusIndex = getFocusIndex();
    auto* const* channels = buffer.getArrayOfWritePointers();
    PerChannel<float> inputPeaks {}, outputPeaks {};

    for (int i = 0; i < numSamples; ++i)
    {
        // The smoothers advance here, outside the channel loop. Inside it, ramps would run faster
        // with more channels, and channels would get different settings for the same sample.
        const ShaperSettings settings { .attackDb = attackSmoother.getNextValue(),
                                        .sustainDb = sustainSmoother.getNextValue(),
                                        .sensitivity = sensitivitySmoother.getNextValue(),
                                        .punch = punchSmoother.getNextValue(),
                                        .clip = clipSmoother.getNextValue(),
                                        .mix = mixSmoother.getNextValue(),
                                        .outputGain = outputGainSmoother.getNextValue() };
        const auto power = powerSmoother.getNextValue();

        for (size_t channel = 0; channel < (size_t) numInputs; ++channel)
        {
            // A NaN or infinity would otherwise enter the filters' memory and linger there.
            const auto x = finiteOr (channels[channel][i], 0.0f);
            const auto shaped = shapeSample (x, channel, settings, focusIndex, mode);
            // With power at 0 this is the input itself, without output gain. The shaper runs
            // regardless, which keeps its envelopes current for when power returns. A result that
            // is not finite also falls back to the input.
            const auto out = finiteOr ((shaped - x) * power + x, x);

            channels[channel][i] = out;
            inputPeaks[channel] = std::max (std::abs (x), inputPeaks[channel]);
            outputPeaks[channel] = std::max (std::abs (out), outputPeaks[channel]);
        }
    }

    updateMeters (inputPeaks, outputPeaks, numSamples);
}

//==============================================================================
void BrindleAudioProcessor::updateMeters (const PerChannel<float>& inputPeaks, const PerChannel<float>& outputPeaks,
                                          int numSamples)
{
    const auto seconds = (float) (numSamples / std::max (sampleRate, 1.0));
    // Depends on the block's duration, so meters fall equally fast at any block size: 512 samples
    // at 48 kHz last 10.7 ms and keep about 87 %.
    const auto decay = std::exp (-seconds / meterDecaySeconds);

    const auto update = [decay] (std::atomic<float>& meter, float peak)
    { meter = std::max (levelToMeterPosition (peak), meter * decay); };

    // Channels without input have a peak of 0, so their meters just fall.
    for (size_t channel = 0; channel < maxChannels; ++channel)
    {
        update (inputMeterLevel[channel], inputPeaks[channel]);
        update (outputMeterLevel[channel], outputPeaks[channel]);
    }
}

float BrindleAudioProcessor::getInputLevel (int channel) const noexcept
{
    // An index beyond the last channel reads the last meter, and a negative one the first.
    return channel <= 0 ? inputMeterLevel.front() : inputMeterLevel.back();
}

float BrindleAudioProcessor::getOutputLevel (int channel) const noexcept
{
    return channel <= 0 ? outputMeterLevel.front() : outputMeterLevel.back();
}
} // namespace brindle
