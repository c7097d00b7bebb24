#pragma once

#include "processor/BrindleAudioProcessor.h"
#include "tests/support/Files.h"
#include "tests/support/Printing.h"
#include "tests/support/ReferenceShaper.h"

#include <gmock/gmock.h>

namespace brindle::test
{
/** A host's state block around any text. */
inline std::string makeStateBlock (const std::string& text)
{
    const auto length = (juce::uint32) text.size();
    return "VC2!" + std::string (reinterpret_cast<const char*> (&length), sizeof (length)) + text + '\0';
}

inline std::string saveState (juce::AudioProcessor& plugin)
{
    juce::MemoryBlock block;
    plugin.getStateInformation (block);
    return { block.begin(), block.end() };
}

inline void restoreState (juce::AudioProcessor& plugin, const std::string& block)
{
    // Without a string's closing zero, so that a sanitizer sees any read past the end.
    const std::vector<char> bytes (block.begin(), block.end());
    plugin.setStateInformation (bytes.data(), (int) bytes.size());
}

/** Counts what a plug-in tells its host. */
struct HostListener final : juce::AudioProcessorListener
{
    explicit HostListener (juce::AudioProcessor& p) : plugin (p) { plugin.addListener (this); }
    ~HostListener() override { plugin.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gesturesBegun; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++gesturesEnded; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    juce::AudioProcessor& plugin;
    int changes = 0, gesturesBegun = 0, gesturesEnded = 0;
};

/** A new processor. */
class ProcessorFixture : public testing::Test
{
protected:
    float value (const char* id) const { return processor.getParameterValue (id); }

    void apply (const Settings& settings)
    {
        for (const auto& [id, plainValue] : settings.byId())
            processor.setParameterValue (id, plainValue);
    }

    void expectSettings (const Settings& settings) const
    {
        for (const auto& [id, expected] : settings.byId())
            EXPECT_NEAR (value (id), expected, 1.0e-4) << id;
    }

    /** One undo step, as the panel makes it. */
    void edit (const char* id, float plainValue)
    {
        processor.beginUndoTransaction ("Edit");
        processor.setParameterValue (id, plainValue);
        processor.commitUndoTransaction();
    }

    /** Undoes everything, and says how many steps that took. */
    int undoAll()
    {
        int steps = 0;

        for (; processor.canUndo(); ++steps)
            processor.undo();

        return steps;
    }

    /** All that a state holds, as the user would see it. */
    juce::String describeState() const
    {
        auto text = processor.getCurrentPresetDisplayName() + (processor.isCurrentPresetUser() ? " (user)" : "");

        for (const auto* id : ParameterIds::all)
            text << " " << id << "=" << juce::String (value (id), 3);

        if (processor.savedWindowSizeSet)
            text << " " << processor.savedWindowWidth.load() << "x" << processor.savedWindowHeight.load();

        return text;
    }

    BrindleAudioProcessor processor;
};
} // namespace brindle::test
