#pragma once

#include <algorithm>

/*  Inline rational forms of the two functions in which the signal path would otherwise spend nearly
    all of its time. Their error is that of float rounding; tests/processor/FastMathTests.cpp measures it.
*/
namespace brindle::fast
{
/** tanh (x), for any x. A minimax fit up to 8.5, from where on tanh is 1 to within a float's last bit. */
inline float tanh (float x) noexcept
{
    x = std::min (std::max (x, -8.5f), 8.5f);

    const auto x2 = x * x;
    const auto x4 = x2 * x2;
    const auto p = (1.0f + 1.341585351e-1f * x2) + x4 * (3.537071383e-3f + 2.129926129e-5f * x2 + 1.433284088e-8f * x4);
    const auto q = (1.0f + 4.674917976e-1f * x2) + x4 * (2.603446409e-2f + 3.353760455e-4f * x2 + 8.171816086e-7f * x4);

    return x * p / q;
}

/** 10^(decibels / 20), for -12 to 12 dB. The [5/5] Pade form of exp, which gives exactly 1 at 0 dB. */
inline float decibelsToGain (float decibels) noexcept
{
    constexpr auto nepersPerDecibel = 0.11512925465f;

    const auto x = decibels * nepersPerDecibel;
    const auto x2 = x * x;
    const auto even = 1.0f + x2 * (1.0f / 9.0f + x2 * (1.0f / 1008.0f));
    const auto odd = x * (0.5f + x2 * (1.0f / 72.0f + x2 * (1.0f / 30240.0f)));

    return (even + odd) / (even - odd);
}
} // namespace brindle::fast
