/*
 * Undo and redo work on snapshots of the whole state. beginUndoTransaction() keeps the state
 * before an edit, and commitUndoTransaction() compares it with the state afterwards and, if they
 * differ, hands both to the undo manager as one step. undo() and redo() go through
 * moveThroughHistory(), which drops an open snapshot and raises two flags while a stored state is
 * put back. An edit has to be bracketed by begin and commit, and a commit without a begin does
 * nothing.
 */
#include "processor/BrindleAudioProcessor.h"

namespace brindle
{
/** One undo step: the whole state before and after an edit. */
class BrindleAudioProcessor::FullStateUndoAction final : public juce::UndoableAction
{
public:
    // A ValueTree is a handle to shared data, so deep copies keep later edits out of the history.
    FullStateUndoAction (BrindleAudioProcessor& owner, const juce::ValueTree& before, const juce::ValueTree& after)
        : audioProcessor (owner),
          beforeState (before.createCopy()),
          afterState (after.createCopy())
    {
    }

    bool perform() override
    {
        // The undo manager performs a step as it takes it, when the edit has normally been made already.
        if (std::exchange (firstPerform, false) && audioProcessor.createStateTree().isEquivalentTo (afterState))
            return true;

        return apply (afterState);
    }

    bool undo() override { return apply (beforeState); }

    // With one unit per step, the undo manager's limit counts steps, whatever the size of the
    // state.
    int getSizeInUnits() override { return 1; }

private:
    bool apply (const juce::ValueTree& state)
    {
        if (! state.isValid())
            return false;

        // During undo and redo the flag is already up, so the old value is restored instead of
        // false.
        const auto wasApplying = audioProcessor.applyingState.exchange (true);
        audioProcessor.applyStateTree (state, true);
        audioProcessor.applyingState = wasApplying;
        return true;
    }

    BrindleAudioProcessor& audioProcessor;
    const juce::ValueTree beforeState, afterState;
    bool firstPerform = true;
};

//==============================================================================
void BrindleAudioProcessor::beginUndoTransaction (const juce::String& name)
{
    // A nested begin keeps the outer snapshot and name.
    if (undoRedoInProgress || undoTransactionOpen)
        return;

    undoManager.beginNewTransaction (name);
    undoSnapshot = createStateTree();
    undoTransactionOpen = true;
}

void BrindleAudioProcessor::commitUndoTransaction()
{
    if (! undoTransactionOpen)
        return;

    // This second handle keeps the tree alive when the member is reset.
    const auto before = undoSnapshot;
    discardPendingUndoSnapshot();
    const auto after = createStateTree();

    if (! before.isEquivalentTo (after))
        undoManager.perform (new FullStateUndoAction (*this, before, after));
}

void BrindleAudioProcessor::discardPendingUndoSnapshot()
{
    undoSnapshot = {};
    undoTransactionOpen = false;
}

bool BrindleAudioProcessor::canUndo() const
{
    return undoManager.canUndo();
}

bool BrindleAudioProcessor::canRedo() const
{
    return undoManager.canRedo();
}

void BrindleAudioProcessor::undo()
{
    if (canUndo())
        moveThroughHistory (&juce::UndoManager::undo);
}

void BrindleAudioProcessor::redo()
{
    if (canRedo())
        moveThroughHistory (&juce::UndoManager::redo);
}

void BrindleAudioProcessor::moveThroughHistory (bool (juce::UndoManager::*step)())
{
    // A re-entrant call finds true here and leaves without lowering the outer call's flags.
    if (undoRedoInProgress.exchange (true))
        return;

    discardPendingUndoSnapshot();

    applyingState = true;
    (undoManager.*step)();
    applyingState = false;

    undoRedoInProgress = false;
}
} // namespace brindle
