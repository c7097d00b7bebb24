#pragma once

#include <array>
#include <cstddef>

namespace brindle
{
/** The parameter values that the transient display depends on, in the parameters' own units. */
struct DisplaySnapshot
{
    float attack = 0.0f, sustain = 0.0f, sensitivity = 0.0f, punch = 0.0f, clip = 0.0f, mix = 0.0f;
    int focus = 0, mode = 0;
    bool power = false;

    /** Exact: any change, however small, is a different picture. */
    bool operator== (const DisplaySnapshot& other) const;
};

/** A model drum hit over its first half second, as linear levels before and after the shaper. */
struct TransientCurves
{
    static constexpr size_t numPoints = 221;

    std::array<float, numPoints> dry, shaped;
};

/** What the settings do to the model hit. An illustration: no audio is analysed, and mix is not applied. */
TransientCurves computeTransientCurves (const DisplaySnapshot& settings);

/** The level at which the plot ends. compressLevel() never reaches it. */
inline constexpr float plotCeiling = 3.25f;

/** Bends high levels under plotCeiling with a soft knee. */
float compressLevel (float level);
} // namespace brindle
