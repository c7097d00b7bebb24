/*
 * Computes the two curves of the display from a snapshot of the settings. The dry level is a fast
 * decaying transient plus a slower body. The shaped one scales the transient, warps the body's
 * time, then adds punch and clips, in that order. Mix is not applied here; the painting code fades
 * with it instead.
 */
#include "editor/TransientModel.h"

#include "processor/Parameters.h"
#include "processor/Saturation.h"

namespace brindle
{
namespace
{
constexpr float lengthSeconds = 0.5f;

float transientAt (float seconds)
{
    return 1.02f * std::exp (-78.0f * seconds);
}

float bodyAt (float seconds)
{
    return 0.42f * std::exp (-16.0f * seconds) + 0.12f * std::exp (-5.2f * seconds);
}

// The attack setting is scaled in decibels before conversion, so 0 leaves the transient unchanged.
// An attack of 10 at sensitivity 50 in tight mode, with a focus factor of 1, gives 10 * 0.65 *
// 0.95, about 6.2 dB or a gain of 2.04.
float getAttackGain (const DisplaySnapshot& settings)
{
    const auto modeFactor = settings.mode == Mode::tight ? 0.95f : settings.mode == Mode::punch ? 1.06f : 0.84f;
    const auto focusFactor = settings.focus == Focus::low ? 0.84f : settings.focus == Focus::high ? 1.1f : 1.0f;
    const auto sensitivityFactor = 0.7f * (settings.sensitivity * 0.01f) + 0.3f;

    return juce::Decibels::decibelsToGain (settings.attack * sensitivityFactor * modeFactor * focusFactor);
}
} // namespace

bool DisplaySnapshot::operator== (const DisplaySnapshot& other) const
{
    // The comparison decides whether a cached picture is still valid, so a field left out here
    // would not trigger a redraw.
    const auto values = [] (const DisplaySnapshot& s)
    { return std::tie (s.attack, s.sustain, s.sensitivity, s.punch, s.clip, s.mix, s.focus, s.mode, s.power); };

    return values (*this) == values (other);
}

TransientCurves computeTransientCurves (const DisplaySnapshot& settings)
{
    const auto sensitivity = settings.sensitivity * 0.01f;
    const auto attackGain = getAttackGain (settings);

    // Sustain is shown as the body's clock running slower or faster, once the attack has passed.
    const auto clockRate = std::exp (-0.055f * settings.sustain);
    const auto onsetSeconds = 0.034f * sensitivity + 0.025f;
    const auto clockOffset = (1.0f - clockRate) * onsetSeconds;

    TransientCurves curves {};
    SoftClipper clipper;

    for (size_t i = 0; i < TransientCurves::numPoints; ++i)
    {
        const auto seconds = lengthSeconds * (float) i / (TransientCurves::numPoints - 1);
        // The clock starts at normal speed and settles to clockRate after the onset. With sustain
        // 10 and sensitivity 50, the rate is about 0.58 and 0.5 s reads the body at about 0.31 s,
        // so it decays later.
        const auto warpedSeconds = (1.0f - std::exp (-seconds / onsetSeconds)) * clockOffset + clockRate * seconds;
        const auto transient = attackGain * transientAt (seconds);

        auto level = bodyAt (warpedSeconds) + transient;
        level += punchSaturation (transient, sensitivity, settings.punch * 0.01f);
        level = clipper.process (level, settings.clip * 0.01f);

        curves.dry[i] = bodyAt (seconds) + transientAt (seconds);
        curves.shaped[i] = std::max (level, 0.0f);
    }

    return curves;
}

float compressLevel (float level)
{
    constexpr auto knee = 2.15f;
    constexpr auto headroom = plotCeiling - knee;

    // The bend starts with slope 1, so it joins the straight part smoothly and keeps levels in
    // order. plotCeiling must stay above the knee, because the headroom is a divisor.
    return level <= knee ? level : knee + headroom * (1.0f - std::exp (-(level - knee) / headroom));
}
} // namespace brindle
