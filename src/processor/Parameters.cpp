/*
 * Builds the parameter layout for an AudioProcessorValueTreeState. createParameterLayout() passes
 * IDs, ranges and defaults through two small helpers, which give choices and continuous values the
 * same version hint, and the continuous ones a common step size.
 */
#include "processor/Parameters.h"

namespace brindle
{
namespace
{
constexpr int versionHint = 1;
// Continuous values snap to steps of this size in the parameter's own unit, so 0.014 dB becomes
// 0.01 dB.
constexpr float interval = 0.01f;

auto makeChoice (const char* id, const char* name, const juce::StringArray& choices, int defaultIndex)
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID (id, versionHint), name, choices,
                                                         defaultIndex);
}

auto makeContinuous (const char* id, const char* name, juce::Range<float> range, float defaultValue)
{
    return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID (id, versionHint), name,
                                                        juce::NormalisableRange<float> (range, interval), defaultValue);
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    using namespace ParameterIds;

    const juce::Range decibels (-12.0f, 12.0f);
    const juce::Range percent (0.0f, 100.0f);

    // A choice is held as an index, so the order of its names must match the constants in Mode and
    // Focus: "Punch" comes second, and Mode::punch is 1.
    return { std::make_unique<juce::AudioParameterBool> (juce::ParameterID (power, versionHint), "Power", true),
             makeChoice (mode, "Mode", { "Tight", "Punch", "Smooth" }, Mode::punch),
             makeContinuous (attack, "Attack", decibels, 5.0f),
             makeContinuous (sustain, "Sustain", decibels, -2.5f),
             makeContinuous (sensitivity, "Sensitivity", percent, 60.0f),
             makeChoice (focus, "Focus", { "Low", "Full", "High" }, Focus::full),
             makeContinuous (punch, "Punch", percent, 30.0f),
             makeContinuous (clip, "Clip", percent, 25.0f),
             makeContinuous (mix, "Mix", percent, 100.0f),
             makeContinuous (output, "Output", decibels, 0.0f) };
}
} // namespace brindle
