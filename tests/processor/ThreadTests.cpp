/*
 * Changes the processor's state while audio could run, in two ways. The first test lets a second
 * thread automate and process blocks during preset loads, undo, redo and restores, and looks for
 * damage afterwards. The second asks, from inside a parameter callback, what keeps audio out at
 * that moment.
 */
#include "tests/support/Audio.h"
#include "tests/support/EditorFixture.h"

namespace brindle::test
{
using Threads = EditorFixture;

TEST_F (Threads, PresetsUndoAndRestoresGoOnWhileAudioAndAutomationRun)
{
    writePresetFiles ({ { "Kick.xml", 1 } });
    const auto block = saveState (processor);

    host::activate (processor, 2, 48000.0);
    const AudioThread audio (processor);

    // Goes on until there have been both 50 rounds and 500 blocks, however slowly either thread
    // gets on.
    for (int round = 0; round < 50 || audio.numBlocks < 500; ++round)
    {
        processor.loadFactoryPreset (processor.getFactoryPresetNames()[round % 8]);
        ASSERT_TRUE (processor.loadUserPreset ("Kick"));
        edit ("clip", (float) (round % 100));
        processor.undo();
        processor.undo();
        processor.redo();
        restoreState (processor, round % 2 == 0 ? block : saveState (processor));

        if (round % 10 == 0)
            deliverEvents();
    }

    EXPECT_TRUE (audio.allFinite);
    EXPECT_FALSE (processor.isSuspended());
}

TEST_F (Threads, NoBlockIsProcessedWhileAStateIsHalfApplied)
{
    /** Notes what an audio thread would find at the moment when the attack changes. */
    struct Probe final : juce::AudioProcessorValueTreeState::Listener
    {
        explicit Probe (BrindleAudioProcessor& p) : plugin (p)
        {
            plugin.parameters.addParameterListener ("attack", this);
        }
        ~Probe() override { plugin.parameters.removeParameterListener ("attack", this); }

        void parameterChanged (const juce::String&, float) override
        {
            // The callback lock is re-entrant, so a try from the thread that holds it would
            // succeed. Another thread has to ask, and the join makes sure that its answer is in.
            std::jthread ([this] { locked = ! juce::ScopedTryLock (plugin.getCallbackLock()).isLocked(); }).join();
            suspended = plugin.isSuspended();
        }

        BrindleAudioProcessor& plugin;
        bool locked = false, suspended = false;
    };

    Probe probe (processor);

    restoreState (processor, makeStateBlock (stateWithAttack (2)));
    EXPECT_TRUE (probe.locked);
    EXPECT_FALSE (probe.suspended);

    // The attack of 1 differs from the 2 restored before, so that the probe hears of the load.
    writePresetFiles ({ { "Kick.xml", 1 } });
    ASSERT_TRUE (processor.loadUserPreset ("Kick"));
    EXPECT_TRUE (probe.suspended);
}
} // namespace brindle::test
