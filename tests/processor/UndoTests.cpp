/*
 * Checks which changes become undo steps and what undo and redo bring back. A long random run is
 * compared after each action with a simple model of the history, and the shorter tests pin single
 * rules, such as those for nested and interrupted edits. A step comes from a transaction that ends
 * in a changed state, or from loading a preset that changes it.
 */
#include "tests/support/ProcessorFixture.h"

namespace brindle::test
{
using Undo = ProcessorFixture;

TEST_F (Undo, ARandomRunWalksBackAndForthThroughExactlyTheStatesItMade)
{
    // A second processor writes the preset files, so the one under test starts with an empty
    // history.
    BrindleAudioProcessor author;
    ASSERT_TRUE (author.saveUserPreset ("A"));
    author.loadFactoryPreset ("Tame Pokey");
    ASSERT_TRUE (author.saveUserPreset ("B"));

    // One that is saved after a restore carries a window size as well.
    author.rememberWindowSize (700.0f, 452.0f);
    restoreState (author, saveState (author));
    ASSERT_TRUE (author.saveUserPreset ("C"));

    std::vector history { describeState() };
    size_t position = 0;
    juce::Random random (5);

    const auto record = [&]
    {
        if (describeState() == history[position])
            return;

        // Cuts off the states that could be redone: at position 2 of 5 states, three are kept and
        // the new one goes in at index 3.
        history.resize (++position);
        history.push_back (describeState());
    };

    for (int step = 0; step < 1500; ++step)
    {
        const auto action = random.nextInt (10);

        if (action < 3)
        {
            const auto* id = ParameterIds::all[(size_t) random.nextInt (10)];
            const auto range = processor.parameters.getParameterRange (id);
            const auto newValue = range.snapToLegalValue (range.convertFrom0to1 (random.nextFloat()));

            // describeState shows three decimals, so a smaller change could make a step that the
            // model does not see.
            if (std::abs (newValue - value (id)) > 0.001f)
                edit (id, newValue);

            record();
        }
        else if (action < 5)
        {
            if (action == 3)
                processor.loadFactoryPreset (processor.getFactoryPresetNames()[random.nextInt (8)]);
            else
                ASSERT_TRUE (processor.loadUserPreset (processor.getUserPresetNames()[random.nextInt (3)]));

            record();
        }
        else if (action < 8)
        {
            processor.undo();
            position -= position > 0 ? 1 : 0;
        }
        else
        {
            processor.redo();
            position = std::min (position + 1, history.size() - 1);
        }

        ASSERT_EQ (describeState(), history[position]) << "step " << step;
        ASSERT_EQ (processor.canUndo(), position > 0) << "step " << step;
        ASSERT_EQ (processor.canRedo(), position + 1 < history.size()) << "step " << step;
    }

    ASSERT_GT (history.size(), 50u);
    EXPECT_EQ (undoAll(), (int) position);

    for (const auto& state : history)
    {
        ASSERT_EQ (describeState(), state);
        processor.redo();
    }
}

TEST_F (Undo, ChangesAfterAnUndoDoNotRewriteTheHistory)
{
    edit ("attack", 1.0f);
    processor.undo();
    processor.setParameterValue ("clip", 90.0f);
    saveState (processor);

    processor.redo();
    // Had the history taken in the clip of 90, which was set outside a transaction, it would come
    // back with this undo.
    processor.undo();
    expectSettings ({});
}

TEST_F (Undo, OnlyAChangedStateIsAStep)
{
    processor.beginUndoTransaction ("Nothing");
    processor.commitUndoTransaction();
    processor.setParameterValue ("clip", 1.0f);
    processor.commitUndoTransaction();
    ASSERT_TRUE (processor.saveUserPreset ("A"));
    ASSERT_TRUE (processor.renameUserPreset ("A", "B"));
    ASSERT_TRUE (processor.deleteUserPreset ("B"));
    EXPECT_FALSE (processor.canUndo());

    processor.loadFactoryPreset ("Snare Snap");
    processor.loadFactoryPreset ("Snare Snap");

    // Back where it started, but now marked as modified.
    processor.beginUndoTransaction ("There and back");
    processor.setParameterValue ("attack", 0.0f);
    processor.setParameterValue ("attack", 8.5f);
    processor.commitUndoTransaction();

    // One step is the first load, since the second changes nothing. The other is the attack edit,
    // which ends at the value it began with but sets the modified mark.
    EXPECT_EQ (undoAll(), 2);
}

TEST_F (Undo, AnEditInsideAnotherJoinsIt)
{
    processor.beginUndoTransaction ("Outer");
    processor.setParameterValue ("attack", 1.0f);
    // The begin and commit inside this call must not end the outer transaction, or there would be
    // two steps.
    edit ("clip", 2.0f);
    processor.commitUndoTransaction();

    EXPECT_EQ (undoAll(), 1);
    expectSettings ({});
}

TEST_F (Undo, DropsTheEditInProgress)
{
    edit ("attack", 1.0f);
    processor.beginUndoTransaction ("Drag");
    processor.setParameterValue ("clip", 2.0f);
    processor.undo();
    // Nothing may be recorded here: a new step would make canUndo true and take away the redo.
    processor.commitUndoTransaction();

    expectSettings ({});
    EXPECT_FALSE (processor.canUndo());
    EXPECT_TRUE (processor.canRedo());
}
} // namespace brindle::test
