/*
 * Saves a processor's state as a host would, restores it and compares what comes back. The blocks
 * come either from saveState or from XML written by hand, which restoreXml wraps in the host's
 * header. describeState turns the settings, preset name and window size into one string, so that a
 * single comparison covers them all.
 */
#include "tests/support/ProcessorFixture.h"

namespace brindle::test
{
using testing::EndsWith, testing::HasSubstr, testing::Not, testing::StartsWith;

class State : public ProcessorFixture
{
protected:
    void restoreXml (const std::string& text) { restoreState (processor, makeStateBlock (text)); }
};

TEST_F (State, ComesBackWholeAndWithoutHistory)
{
    apply ({ 0, 2, -3.25f, 4, 10, 0, 80, 90, 33.33f, -6 });
    ASSERT_TRUE (processor.saveUserPreset ("Mine"));
    edit ("attack", 1.5f);
    processor.rememberWindowSize (800.0f, 516.0f);

    const auto saved = describeState();
    const auto block = saveState (processor);
    ASSERT_THAT (saved.toStdString(), StartsWith ("Mine * (user)"));

    // The preset, window size and clip all change after the save. The preset load leaves a step to
    // undo and the undone clip edit one to redo, so the restore has both kinds to clear.
    processor.loadFactoryPreset ("Bass Knock");
    processor.rememberWindowSize (600.0f, 400.0f);
    edit ("clip", 1.0f);
    processor.undo();
    restoreState (processor, block);

    EXPECT_EQ (describeState(), saved);
    EXPECT_FALSE (processor.canUndo());
    EXPECT_FALSE (processor.canRedo());
}

TEST_F (State, IsSavedInTheFormatThatProjectsHold)
{
    const auto block = saveState (processor);
    // Eight bytes go before the text, four of marker and four of length, and a zero follows it: a
    // text of 100 bytes makes a block of 109.
    const auto text = block.substr (8, block.size() - 9);

    EXPECT_EQ (block, makeStateBlock (text));
    EXPECT_THAT (
        text, StartsWith (R"(<?xml version="1.0" encoding="UTF-8"?> <PARAMETERS uiCurrentPresetName="Presets" )"
                          R"(uiCurrentPresetIsUser="0" uiCurrentPresetModified="0" uiSavedWindowWidth="980.0" )"
                          R"(uiSavedWindowHeight="632.0" uiSavedWindowSizeSet="0"><PARAM id="attack" value="5.0"/>)"));
}

TEST_F (State, WhatItLacksTakesItsDefault)
{
    processor.loadFactoryPreset ("Tame Pokey");
    processor.rememberWindowSize (800.0f, 516.0f);

    // Only the attack is given, so the other settings and the preset name fall back, while the
    // window size stays at 800x516.
    restoreXml (stateWithAttack (-7));
    expectSettings ({ .attack = -7 });
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets");
    EXPECT_THAT (describeState().toStdString(), EndsWith (" 800x516"));

    restoreXml (R"(<PARAMETERS uiCurrentPresetName="" uiSavedWindowSizeSet="1" uiSavedWindowHeight="400"/>)");
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets");
    EXPECT_THAT (describeState().toStdString(), EndsWith (" 800x400"));

    // With the flag at 0 the width of 600 is ignored. describeState leaves the size out in this
    // case, so the fields are read directly.
    restoreXml (R"(<PARAMETERS uiSavedWindowSizeSet="0" uiSavedWindowWidth="600"/>)");
    EXPECT_FALSE (processor.savedWindowSizeSet);
    EXPECT_EQ (processor.savedWindowWidth, 800.0f);
}

TEST_F (State, NumbersThatAreNotFiniteCountAsMissing)
{
    apply ({ .attack = 1, .sustain = 1, .punch = 1, .mix = 1 });

    // The exponent 4294967296 is 2 to the power of 32, which would wrap to 0 in 32 bits and read
    // as 1, the value punch already has. The clip of 5000 is finite, so it is limited to 100
    // instead of counting as missing.
    restoreXml (R"(<PARAMETERS uiSavedWindowSizeSet="1" uiSavedWindowWidth="nan" uiSavedWindowHeight="-inf">)"
                R"(<PARAM id="attack" value="nan"/><PARAM id="sustain" value="inf"/><OTHER id="mix" value="1e999"/>)"
                R"(<PARAM id="punch" value="1E+4294967296"/><PARAM id="output" value="nan"/>)"
                R"(<PARAM id="clip" value="5000"/></PARAMETERS>)");

    expectSettings ({ .clip = 100 });
    EXPECT_THAT (describeState().toStdString(), EndsWith (" 980x632"));

    ASSERT_TRUE (processor.saveUserPreset ("Again"));

    // The search is for bare substrings, so no name or id in the saved text may contain them.
    for (const auto& saved : { saveState (processor), presetFile ("Again.xml").loadFileAsString().toStdString() })
        for (const auto* number : { "nan", "inf", "1e999" })
            EXPECT_THAT (saved, Not (HasSubstr (number)));
}

TEST_F (State, AnotherRootIsAppliedButDoesNotRenameIt)
{
    restoreXml (R"(<OTHER kept="yes"><PARAM id="attack" value="2"/></OTHER>)");

    expectSettings ({ .attack = 2 });
    EXPECT_THAT (saveState (processor), HasSubstr (R"(<PARAMETERS kept="yes")"));
}

TEST_F (State, ARestoreDropsTheEditInProgress)
{
    processor.beginUndoTransaction ("Edit");
    processor.setParameterValue ("clip", 1.0f);
    restoreXml (stateWithAttack (2));
    // The restore has dropped the transaction, so this commit must find nothing to record.
    processor.commitUndoTransaction();

    EXPECT_FALSE (processor.canUndo());
}

TEST_F (State, OnlyTheStatedLengthOfABlockIsRead)
{
    auto block = makeStateBlock (stateWithAttack (2));
    // Without the closing zero only the length in the header tells where the text ends.
    block.pop_back();
    restoreState (processor, block + "<more of the host's data");
    EXPECT_NEAR (value ("attack"), 2.0f, 1.0e-4);

    block = makeStateBlock (stateWithAttack (3));
    // The length starts at byte 4 with its lowest byte, so this is its third.
    block[6] = 1; // 65536 bytes more than there are.
    restoreState (processor, block);
    EXPECT_NEAR (value ("attack"), 3.0f, 1.0e-4);
}

TEST_F (State, LoadsWhateverCharactersThePresetNameHas)
{
    juce::String name = "<!DOCTYPE x> &a; &#x \"' ]]> <!-- base64:";

    for (const auto character : { 0x1, 0x9, 0xa, 0xd, 0x7f, 0xdc, 0x65e5, 0xfffd, 0x1f941, 0x10ffff })
        name += (juce::juce_wchar) character;

    ASSERT_TRUE (processor.saveUserPreset (name));
    const auto block = saveState (processor);
    processor.loadFactoryPreset ("Snare Snap");

    restoreState (processor, block);
    EXPECT_EQ (processor.getCurrentPresetName(), name);

    // After a restore the name is written into preset files too.
    ASSERT_TRUE (processor.saveUserPreset ("Carrier"));
    EXPECT_TRUE (presetFile ("Carrier.xml").loadFileAsString().contains ("uiCurrentPresetName"));
    EXPECT_TRUE (processor.loadUserPreset ("Carrier"));
}
} // namespace brindle::test
