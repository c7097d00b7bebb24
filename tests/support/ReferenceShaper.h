/*
 * Shapes audio sample by sample. A quick and a slow envelope follow the level, and the lead of the
 * quick one decides how much of a sample counts as transient. That part gets the attack gain and
 * the rest the sustain gain; saturation, mix and output follow. process() sets the smoothers'
 * targets once per block and draws one value from each per sample. Filters, envelopes and
 * smoothers carry over between blocks, so one signal must pass through one object in order.
 */
#pragma once

#include <juce_dsp/juce_dsp.h>

namespace brindle::test
{
/** The ten parameters in their own units, at their defaults. */
struct Settings
{
    // process() fills a Settings by position, so a change to the order of these members must be
    // made there too.
    float power = 1, mode = 1, attack = 5, sustain = -2.5f, sensitivity = 60, focus = 1, punch = 30, clip = 25,
          mix = 100, output = 0;

    /** Each with its ID, in the host's order. */
    std::array<std::pair<const char*, float>, 10> byId() const
    {
        // clang-format off
        return { { { "power", power }, { "mode", mode }, { "attack", attack }, { "sustain", sustain },
                   { "sensitivity", sensitivity }, { "focus", focus }, { "punch", punch }, { "clip", clip },
                   { "mix", mix }, { "output", output } } };
        // clang-format on
    }
};

/** The sound of the product, written as plainly as it can be, on std::pow and std::tanh.
    It shares no code with the plug-in, which is held against it for both accuracy and speed.
*/
class ReferenceShaper
{
public:
    ReferenceShaper (double sampleRate, const Settings& settings)
    {
        for (auto& channel : channels)
        {
            channel.lowPass.coefficients = juce::dsp::IIR::Coefficients<float>::makeLowPass (sampleRate, 220.0f);
            channel.highPass.coefficients = juce::dsp::IIR::Coefficients<float>::makeHighPass (sampleRate, 2400.0f);
        }

        constexpr float seconds[3][4] { { 0.0006f, 0.014f, 0.016f, 0.12f },
                                        { 0.0003f, 0.012f, 0.034f, 0.24f },
                                        { 0.0012f, 0.030f, 0.045f, 0.32f } };

        // At 48 kHz, 0.0006 s is 28.8 samples, which gives exp (-1 / 28.8), about 0.966. The floor
        // of one sample keeps the division finite.
        for (int mode = 0; mode < 3; ++mode)
            for (int i = 0; i < 4; ++i)
                coefficients[mode][i] = (float) std::exp (-1.0 / std::max (seconds[mode][i] * sampleRate, 1.0));

        // The targets come before reset(), which jumps to them. The other way round, each value
        // would ramp up from zero at the start.
        setTargets (settings);

        for (auto* smoother : { &attack, &sustain, &output, &power })
            smoother->reset (sampleRate, 0.02);

        for (auto* smoother : { &sensitivity, &punch, &clip, &mix })
            smoother->reset (sampleRate, 0.03);
    }

    void process (juce::AudioBuffer<float>& audio, const Settings& settings)
    {
        const juce::ScopedNoDenormals noDenormals;
        auto* const* samples = audio.getArrayOfWritePointers();
        setTargets (settings);

        for (int i = 0; i < audio.getNumSamples(); ++i)
        {
            // Drawn once per sample, outside the channel loop, so that both channels get the same
            // values and the ramps keep their length. Mode and focus are array indices and cannot
            // be ramped.
            const Settings now { power.getNextValue(),       settings.mode,
                                 attack.getNextValue(),      sustain.getNextValue(),
                                 sensitivity.getNextValue(), settings.focus,
                                 punch.getNextValue(),       clip.getNextValue(),
                                 mix.getNextValue(),         output.getNextValue() };

            // There is state for two channels, so the buffer may have no more.
            for (int c = 0; c < audio.getNumChannels(); ++c)
            {
                const auto x = samples[c][i];
                samples[c][i] = (shape (x, channels[c], now) - x) * now.power + x;
            }
        }
    }

private:
    struct Channel
    {
        juce::dsp::IIR::Filter<float> lowPass, highPass;
        float fast = 0, slow = 0;
    };

    static float gain (float decibels) { return std::pow (10.0f, decibels * 0.05f); }
    // Dividing by tanh (k) keeps an input of 1 at 1, while quieter samples are raised. Both
    // callers pass a k of at least 1.
    static float saturate (float k, float x) { return std::tanh (k * x) / std::max (std::tanh (k), 0.001f); }

    void setTargets (const Settings& settings)
    {
        attack.setTargetValue (settings.attack);
        sustain.setTargetValue (settings.sustain);
        sensitivity.setTargetValue (settings.sensitivity * 0.01f);
        punch.setTargetValue (settings.punch * 0.01f);
        clip.setTargetValue (settings.clip * 0.01f);
        mix.setTargetValue (settings.mix * 0.01f);
        output.setTargetValue (gain (settings.output));
        power.setTargetValue (settings.power);
    }

    /** Here the percentages run from 0 to 1, and the output is a gain. */
    float shape (float x, Channel& channel, const Settings& now) const
    {
        constexpr float modeGains[] { 1.10f, 1.25f, 0.86f };
        const auto* mode = coefficients[(int) now.mode];

        // Both filters run whatever the focus is, so that their state is current when it changes.
        const auto low = channel.lowPass.processSample (x);
        const auto high = channel.highPass.processSample (x);
        const float detectors[] { low, (x - low) * 0.2f + x * 0.55f + high * 0.25f, high };
        const auto r = std::abs (detectors[(int) now.focus]);

        auto& fast = channel.fast;
        auto& slow = channel.slow;
        // The coefficient is the share of the distance to r that remains: at 0.966, a step from 0
        // to 1 gives 0.034 after one sample.
        fast = (fast - r) * (r > fast ? mode[0] : mode[1]) + r;
        slow = (slow - r) * (r > slow ? mode[2] : mode[3]) + r;

        const auto lead = std::max (fast - 0.88f * slow, 0.0f) / (fast + 0.0001f);
        // With equal envelopes the lead is about 0.12, which the default settings turn into 0.12 *
        // 1.16 * 1.25 = 0.174. At an onset out of silence the slow envelope lags, and t reaches 1.
        const auto t = std::clamp (lead * (now.sensitivity * 1.35f + 0.35f) * modeGains[(int) now.mode], 0.0f, 1.0f);
        const auto s = std::clamp (1.0f - (0.78f - 0.08f * now.punch) * t, 0.0f, 1.0f);
        const auto transient = t * x;
        auto y = gain (s * now.sustain) * (x - transient) + gain (t * now.attack) * transient;

        // The last factor fades this in over the first 5% of punch, as the offset of 0.35 would
        // otherwise make a step.
        if (now.punch > 0.0f)
            y += (now.punch * 0.35f + 0.35f) * (saturate (t * now.punch * 3.2f + 1.0f, transient) - transient)
                 * std::clamp (now.punch * 20.0f, 0.0f, 1.0f);

        if (now.clip > 0.0001f)
            y += (saturate (now.clip * 4.0f + 1.0f, y) - y) * now.clip;

        return ((y - x) * now.mix + x) * now.output;
    }

    Channel channels[2];
    float coefficients[3][4] {};
    juce::SmoothedValue<float> attack, sustain, sensitivity, punch, clip, mix, output, power;
};
} // namespace brindle::test
