#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

namespace brindle
{
/** Projects, automation and preset files refer to the parameters by these IDs. */
namespace ParameterIds
{
inline constexpr auto power = "power";
inline constexpr auto mode = "mode";
inline constexpr auto attack = "attack";
inline constexpr auto sustain = "sustain";
inline constexpr auto sensitivity = "sensitivity";
inline constexpr auto focus = "focus";
inline constexpr auto punch = "punch";
inline constexpr auto clip = "clip";
inline constexpr auto mix = "mix";
inline constexpr auto output = "output";

inline constexpr std::array all { power, mode, attack, sustain, sensitivity, focus, punch, clip, mix, output };
} // namespace ParameterIds

/** The choices of "mode". */
namespace Mode
{
inline constexpr int tight = 0, punch = 1, smooth = 2;
}

/** The choices of "focus". */
namespace Focus
{
inline constexpr int low = 0, full = 1, high = 2;
}

/** The ten parameters, in the order in which a host lists them. */
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
} // namespace brindle
