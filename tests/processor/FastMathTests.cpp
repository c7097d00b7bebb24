/*
 * Sweeps the fast tanh and decibel conversion and bounds their relative error against the standard
 * functions in double precision.
 */
#include "processor/FastMath.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cmath>

namespace brindle::test
{
TEST (FastMath, TanhIsAsGoodAsFloatRounding)
{
    const juce::Range bend (0.001f, 20.0f);

    // Steps by 0.01 % where the curve bends and doubles elsewhere.
    for (auto x = 1.0e-20f; x < 1.0e38f; x *= bend.contains (x) ? 1.0001f : 2.0f)
    {
        ASSERT_NEAR (fast::tanh (x) / std::tanh ((double) x), 1.0, 4.0e-7) << x;
        ASSERT_EQ (fast::tanh (-x), -fast::tanh (x)) << x;
    }
}

TEST (FastMath, GainIsAsGoodAsFloatRounding)
{
    // Thousandths of a decibel, from -12.01 to 12.01, counted as integers so that no rounding
    // error builds up.
    for (int step = -12010; step <= 12010; ++step)
    {
        const auto decibels = (float) step * 0.001f;
        ASSERT_NEAR (fast::decibelsToGain (decibels) / std::pow (10.0, decibels / 20.0), 1.0, 5.0e-7) << decibels;
    }

    EXPECT_EQ (fast::decibelsToGain (0.0f), 1.0f);
}
} // namespace brindle::test
