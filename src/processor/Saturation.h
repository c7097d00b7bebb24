#pragma once

#include "processor/FastMath.h"

#include <juce_core/juce_core.h>

/*  The shaper's two saturating stages, shared by the signal path and the drawing of its response.
    Both bend towards tanh (k x) / tanh (k), which passes through 1 at 1. The drive k is never below 1.
*/
namespace brindle
{
/** What the punch stage adds to the signal for its transient part. Weight and punch run from 0 to 1. */
inline float punchSaturation (float transient, float weight, float punch) noexcept
{
    if (punch <= 0.0f)
        return 0.0f;

    const auto drive = weight * punch * 3.2f + 1.0f;
    const auto saturated = fast::tanh (drive * transient) / fast::tanh (drive);
    const auto fadeIn = std::min (punch * 20.0f, 1.0f);

    return (punch * 0.35f + 0.35f) * (saturated - transient) * fadeIn;
}

/** The clip stage. It keeps its normaliser for as long as the amount stays the same. */
class SoftClipper
{
public:
    /** Blends a sample with its clipped form by an amount from 0 to 1. */
    float process (float sample, float amount) noexcept
    {
        if (amount <= 0.0001f)
            return sample;

        if (! juce::exactlyEqual (amount, lastAmount))
        {
            lastAmount = amount;
            drive = amount * 4.0f + 1.0f;
            normaliser = 1.0f / fast::tanh (drive);
        }

        return sample + (fast::tanh (drive * sample) * normaliser - sample) * amount;
    }

private:
    float lastAmount = 0.0f, drive = 0.0f, normaliser = 0.0f;
};
} // namespace brindle
