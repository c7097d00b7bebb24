/*
 * Holds the built-in presets and loads them by name. loadFactoryPreset() looks up a row, writes
 * its values through setParameterValue() and makes the name current, all within one undo step.
 */
#include "processor/BrindleAudioProcessor.h"

namespace brindle
{
namespace
{
// The rows below fill these fields by position, so a field moved here has to move in every row as
// well. Mode and focus are floats like the rest, so that one loop can set them all.
struct FactoryPreset
{
    const char* name;
    float mode, attack, sustain, sensitivity, focus, punch, clip, mix, output;
};

// clang-format off
constexpr FactoryPreset factoryPresets[] {
    // name             mode          attack sustain sens.  focus        punch  clip   mix     output
    { "Punchy Kicks",   Mode::punch,   7.5f, -1.5f,  72.0f, Focus::low,  48.0f, 26.0f, 100.0f, 0.5f },
    { "Snare Snap",     Mode::punch,   8.5f, -3.0f,  70.0f, Focus::high, 38.0f, 18.0f, 100.0f, 0.0f },
    { "Loop Tightener", Mode::tight,   4.5f, -4.5f,  62.0f, Focus::full, 20.0f, 10.0f,  92.0f, 0.0f },
    { "Bass Knock",     Mode::tight,   5.5f,  1.0f,  68.0f, Focus::low,  30.0f, 12.0f, 100.0f, 0.8f },
    { "Smooth Rooms",   Mode::smooth,  1.5f,  3.5f,  42.0f, Focus::full, 10.0f,  6.0f,  88.0f, 0.0f },
    { "Aggro Parallel", Mode::punch,  10.0f, -6.0f,  82.0f, Focus::full, 56.0f, 34.0f,  42.0f, 0.0f },
    { "Tame Pokey",     Mode::smooth, -4.5f,  1.5f,  58.0f, Focus::high,  8.0f,  0.0f, 100.0f, 0.0f },
    { "Guitar Push",    Mode::tight,   3.0f,  2.5f,  55.0f, Focus::high, 24.0f, 14.0f, 100.0f, 0.5f },
};

// Stands in for a name that is not in the table, so the lookup has a row to return in any case.
constexpr FactoryPreset defaultValues
    { "",               Mode::punch,   5.0f, -2.5f,  60.0f, Focus::full, 30.0f, 25.0f, 100.0f, 0.0f };
// clang-format on

const FactoryPreset& findFactoryPreset (const juce::String& name)
{
    for (const auto& preset : factoryPresets)
        if (name == preset.name)
            return preset;

    return defaultValues;
}

void applyFactoryPresetValues (BrindleAudioProcessor& processor, const FactoryPreset& preset)
{
    using namespace ParameterIds;

    // Values are in the parameters' own units, which setParameterValue() converts. Power is no
    // part of a preset but is switched on with it, so loading one also ends a bypass.
    const std::pair<const char*, float> values[] {
        { power, 1.0f },
        { mode, preset.mode },
        { attack, preset.attack },
        { sustain, preset.sustain },
        { sensitivity, preset.sensitivity },
        { focus, preset.focus },
        { punch, preset.punch },
        { clip, preset.clip },
        { mix, preset.mix },
        { output, preset.output },
    };

    for (const auto& [id, value] : values)
        processor.setParameterValue (id, value);
}
} // namespace

juce::StringArray BrindleAudioProcessor::getFactoryPresetNames() const
{
    juce::StringArray names;

    for (const auto& preset : factoryPresets)
        names.add (preset.name);

    return names;
}

void BrindleAudioProcessor::loadFactoryPreset (const juce::String& name)
{
    beginUndoTransaction ("Factory Preset");

    // Keeps parameterChanged() from marking the preset as modified while its own values are being
    // set.
    applyingState = true;
    applyFactoryPresetValues (*this, findFactoryPreset (name));
    applyingState = false;

    // This comes before the step is closed, so that the values and the preset's name change within
    // the same step. It also clears the modified mark left by earlier edits.
    setCurrentPreset (name, false, false);
    commitUndoTransaction();
}
} // namespace brindle
