/*
 * Plays through loading, saving, renaming and deleting presets as a user would, with menus and
 * dialogs on the real display. Each test puts preset files in place, works the Preset or Save
 * button, and compares the dialogs' text and the files left behind. A file is represented by its
 * name and the attack stored in it, so different attacks show which preset went where. Many cases
 * rest on names that differ on the screen but lead to the same file, or the reverse, and on files
 * that change while a menu or dialog is open.
 */
#include "tests/support/EditorFixture.h"
#include "tests/support/MenusAndDialogs.h"

namespace brindle::test
{
namespace
{
/** Passes everything on to a real processor, except that one preset cannot be renamed. */
struct StuckPreset final : PresettableProcessor
{
    StuckPreset (PresettableProcessor& p, const juce::String& name) : real (p), stuckName (name) {}

    bool renameUserPreset (const juce::String& from, const juce::String& to) override
    {
        // For the stuck name this fails without touching the real processor. An empty stuck name
        // matches no preset, so everything is passed on.
        return from != stuckName && real.renameUserPreset (from, to);
    }

    juce::StringArray getFactoryPresetNames() const override { return real.getFactoryPresetNames(); }
    juce::StringArray getUserPresetNames() const override { return real.getUserPresetNames(); }
    void loadFactoryPreset (const juce::String& name) override { real.loadFactoryPreset (name); }
    bool saveUserPreset (const juce::String& name) override { return real.saveUserPreset (name); }
    bool loadUserPreset (const juce::String& name) override { return real.loadUserPreset (name); }
    bool deleteUserPreset (const juce::String& name) override { return real.deleteUserPreset (name); }
    juce::String getCurrentPresetName() const override { return real.getCurrentPresetName(); }
    juce::String getCurrentPresetDisplayName() const override { return real.getCurrentPresetDisplayName(); }
    bool isCurrentPresetUser() const override { return real.isCurrentPresetUser(); }
    bool canUndo() const override { return real.canUndo(); }
    bool canRedo() const override { return real.canRedo(); }
    void undo() override { real.undo(); }
    void redo() override { real.redo(); }

    // A reference, so the real processor must outlive this one.
    PresettableProcessor& real;
    const juce::String stuckName;
};

juce::String overwriteQuestion (const juce::String& name)
{
    // readDialog() gives the title, a full stop and a space before the message, which is why "?."
    // appears.
    return "Overwrite Preset?. A preset named \"" + name + "\" already exists.\nDo you want to overwrite it?";
}
} // namespace

/** The instance's attack is 5, so that is what a saved file has. */
class PresetFlows : public EditorFixture
{
protected:
    void chooseForPreset (const juce::String& name, const juce::String& action) const
    {
        user::click (button ("Preset"));
        openSubMenu (name);
        chooseFromMenu (action);
    }

    // Returns with whatever follows still open, be it the success message or the overwrite
    // question.
    void save (const juce::String& name) const
    {
        user::click (button ("Save"));
        enterName (name);
    }

    void rename (const juce::String& oldName, const juce::String& newName) const
    {
        chooseForPreset (oldName, "Rename");
        enterName (newName);
    }

    // Also closes the message, so that the next step can reach the editor.
    static void expectSuccess (const juce::String& message)
    {
        EXPECT_EQ (readDialog(), "Success. " + message);
        pressInDialog ("Return");
        EXPECT_FALSE (isAnythingModal());
    }
};

TEST_F (PresetFlows, TheMenuLoadsAndTicksFactoryPresets)
{
    user::click (button ("Preset"));
    chooseFromMenu ("Snare Snap");
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Snare Snap");

    // An edit puts a star after the display name, yet the menu below still ticks the preset it
    // came from.
    processor.setParameterValue ("clip", 1.0f);
    user::click (button ("Preset"));
    EXPECT_THAT (listOf (readMenu()),
                 testing::ElementsAre ("Factory Presets", "Punchy Kicks", "[Snare Snap]", "Loop Tightener",
                                       "Bass Knock", "Smooth Rooms", "Aggro Parallel", "Tame Pokey", "Guitar Push"));
    EXPECT_GE (frontMenu().getWidth(), 224);
    EXPECT_EQ (menuRow ("Bass Knock").getHeight(), 18);

    // Leaving the menu must not load the ticked preset again, which would drop the edit and its
    // star.
    user::pressKey ("Escape");
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Snare Snap *");
}

TEST_F (PresetFlows, TheMenuLoadsUserPresetsByPointerAndByKeyboard)
{
    // One file shares its name with a factory preset, so the two kinds must be told apart by more
    // than the name.
    writePresetFiles ({ { "Snare Snap.xml", 1 }, { "Kick (2).xml", 2 } });

    chooseForPreset ("Kick (2)", "Load");
    expectSettings ({ .attack = 2 });

    user::click (button ("Preset"));

    // Up goes from no selection to the last row, "Snare Snap", Right opens its submenu, and Return
    // takes the first item, "Load".
    for (const auto* key : { "Up", "Right", "Return" })
        user::pressKey (key);

    expectSettings ({ .attack = 1 });

    user::click (button ("Preset"));
    const auto rows = readMenu().joinIntoString ("|");
    EXPECT_TRUE (rows.endsWith ("Guitar Push||User Presets|Kick (2)|Snare Snap")) << rows;
    // No row is ticked: the loaded preset is the user's, so the factory preset of the same name
    // must not be marked.
    EXPECT_FALSE (rows.contains ("[")) << rows;
}

TEST_F (PresetFlows, AChoiceMeansTheNameThatTheMenuShowed)
{
    writePresetFiles ({ { "Snare.xml", 1 } });
    user::click (button ("Preset"));
    openSubMenu ("Snare");
    // "Kick" sorts before "Snare" and takes its place in the list. A choice kept as a position
    // would now load "Kick", with an attack of 2.
    writePresetFiles ({ { "Kick.xml", 2 } });
    chooseFromMenu ("Load");

    expectSettings ({ .attack = 1 });
}

TEST_F (PresetFlows, AChoiceWhosePresetHasGoneDoesNothing)
{
    // "Kick 2" would take both the place of "Kick (2)" and its name.
    const PresetFiles others { { "Kick 2.xml", 2 }, { "Snare.xml", 3 } };

    const auto openItsMenu = [this]
    {
        user::click (button ("Preset"));
        openSubMenu ("Kick (2)");
    };

    const auto startRenaming = [this]
    {
        chooseForPreset ("Kick (2)", "Rename");
        dialog().getTextEditor ("presetName")->setText ("Boom");
    };

    // Each case has a description, the steps that bring up a menu or dialog, and the item or
    // button that goes ahead from there.
    const std::tuple<const char*, std::function<void()>, const char*> cases[] {
        { "the menu", openItsMenu, "Delete" },
        { "deleting it", [this] { chooseForPreset ("Kick (2)", "Delete"); }, "Delete" },
        { "renaming it", startRenaming, "Rename" },
        { "renaming it over another", [this] { rename ("Kick (2)", "Snare"); }, "Overwrite" },
        { "renaming another over it", [this] { rename ("Snare", "Kick (2)"); }, "Overwrite" },
        { "saving over it", [this] { save ("Kick (2)"); }, "Overwrite" }
    };

    for (const auto& [description, begin, choice] : cases)
    {
        // Every round starts from the same three files, then loses "Kick (2)" while its menu or
        // dialog is open.
        writePresetFiles (others);
        writePresetFiles ({ { "Kick (2).xml", 1 } });
        begin();
        presetFile ("Kick (2).xml").deleteFile();
        frontDialog() != nullptr ? clickInDialog (choice) : chooseFromMenu (choice);

        // Assertions, because a wrong file or an open dialog would upset the following rounds as
        // well.
        ASSERT_EQ (readPresetFiles(), others) << description;
        ASSERT_FALSE (isAnythingModal()) << description;
    }
}

TEST_F (PresetFlows, EachItemActsOnItsOwnPresetBeyondThreeThousand)
{
    // This makes 3002 files, 10000 to 13001. All but the last stay empty, as they need only be
    // listed.
    for (int i = 0; i <= 3001; ++i)
        presetFile (juce::String (10000 + i) + ".xml").create();

    writePresetFiles ({ { "13001.xml", 1 } });

    // Starts at the last preset's "Load", then goes down: 0 loads, 1 renames, 2 deletes. If the
    // numbers behind the items overlapped in so long a list, another action or preset would
    // answer.
    const auto chooseForLast = [this] (int item)
    {
        user::click (button ("Preset"));
        user::pressKey ("Up");
        user::pressKey ("Right");

        for (int i = 0; i < item; ++i)
            user::pressKey ("Down");

        user::pressKey ("Return");
    };

    chooseForLast (0);
    EXPECT_EQ (processor.getCurrentPresetName(), "13001");
    EXPECT_FALSE (isAnythingModal());

    chooseForLast (1);
    EXPECT_EQ (dialog().getTextEditorContents ("presetName"), "13001");
    pressInDialog ("Escape");

    chooseForLast (2);
    EXPECT_EQ (readDialog(), "Delete Preset?. Are you sure you want to delete \"13001\"?");
}

TEST_F (PresetFlows, SavingOffersAFreeNameOrTheCurrentUserPresets)
{
    writePresetFiles ({ { "MyPreset.xml", 1 }, { "mypreset1.xml", 2 } });

    user::click (button ("Save"));
    EXPECT_EQ (readDialog(), "Save Preset. Enter a name:");
    // "MyPreset" is taken, and "mypreset1" counts as "MyPreset1" whatever its capitals, so 2 is
    // the first free number.
    EXPECT_EQ (dialog().getTextEditorContents ("presetName"), "MyPreset2");
    enterName ("  Drums ");
    expectSuccess ("Preset \"Drums\" has been saved.");

    // "Drums" is now the current user preset, so the dialog offers that name and "Save" without
    // typing leads to the question.
    processor.setParameterValue ("attack", 7.0f);
    user::click (button ("Save"));
    clickInDialog ("Save");
    EXPECT_EQ (readDialog(), overwriteQuestion ("Drums"));
    clickInDialog ("Overwrite");
    expectSuccess ("Preset \"Drums\" has been saved.");

    EXPECT_EQ (readPresetFiles(), (PresetFiles { { "MyPreset.xml", 1 }, { "mypreset1.xml", 2 }, { "Drums.xml", 7 } }));
}

TEST_F (PresetFlows, SavingAsksAboutWhicheverPresetItWouldReplace)
{
    const PresetFiles files { { "Kick.xml", 1 }, { "Preset.xml", 2 }, { "Hat (2).xml", 3 } };
    writePresetFiles (files);

    // The question gives the name that would be used: "!" is dropped, and Cyrillic letters leave
    // nothing, which falls back to "Preset". "kick" finds "Kick.xml" in spite of its capital, and
    // "Hat (2)" finds its own file as listed.
    for (const auto& [typed, named] : { std::pair { "kick", "kick" },
                                        { "Kick!", "Kick" },
                                        { "\u0411\u0430\u0441", "Preset" },
                                        { "Hat (2)", "Hat (2)" } })
    {
        user::click (button ("Save"));
        dialog().getTextEditor ("presetName")->setText (juce::String::fromUTF8 (typed));
        pressInDialog ("Return");

        EXPECT_EQ (readDialog(), overwriteQuestion (named));
        pressInDialog ("Escape");
    }

    EXPECT_EQ (readPresetFiles(), files);
}

TEST_F (PresetFlows, ASaveThatIsBlankCancelledOrFailedIsSilent)
{
    save ("  ");
    EXPECT_FALSE (isAnythingModal());

    user::click (button ("Save"));
    clickInDialog ("Cancel");
    EXPECT_FALSE (isAnythingModal());
    EXPECT_FALSE (versionFolder().exists());

    // With a plain file in its place the folder cannot be made, so the save fails.
    writeFile (versionFolder(), "in the way");
    save ("Kick");
    EXPECT_FALSE (isAnythingModal());
    // The editor is the one window left, so no message of any kind has come up.
    EXPECT_EQ (countWindowsOnScreen(), 1);
}

TEST_F (PresetFlows, TheSuccessMessageClosesByItselfAndNoSooner)
{
    // Taken before the dialog opens, so the time measured is a little more than the message's own.
    // The limit below is therefore a lower bound and not an exact duration.
    const auto start = juce::Time::getMillisecondCounterHiRes();
    save ("Kick");

    ASSERT_TRUE (readDialog().startsWith ("Success"));
    EXPECT_TRUE (runUntil ([] { return juce::Desktop::getInstance().getNumComponents() == 1; }));
    EXPECT_GT (juce::Time::getMillisecondCounterHiRes() - start, 2900.0);
}

TEST_F (PresetFlows, RenamingMovesThePresetAsListed)
{
    // The two names differ by a space at the end. If the listed name were trimmed before use, the
    // wrong file would move.
    writePresetFiles ({ { "Kick.xml", 1 }, { "Kick .xml", 2 } });

    chooseForPreset ("Kick ", "Rename");
    EXPECT_EQ (readDialog(), "Rename Preset. Enter a new name:");
    enterName (" Boom ");

    // The message shows the old name without its space, though the file that moved is the one with
    // it.
    expectSuccess ("Preset \"Kick\" was renamed to \"Boom\".");
    EXPECT_EQ (readPresetFiles(), (PresetFiles { { "Kick.xml", 1 }, { "Boom.xml", 2 } }));
}

TEST_F (PresetFlows, RenamingOntoItsOwnFileOrToNothingDoesNothing)
{
    const PresetFiles files { { "Kick.xml", 1 }, { "Kick .xml", 2 } };
    writePresetFiles (files);

    // Confirmed unchanged, "Kick " would be trimmed to "Kick", which is another preset here. Even
    // so, no question may appear.
    chooseForPreset ("Kick ", "Rename");
    pressInDialog ("Return");
    ASSERT_FALSE (isAnythingModal());

    // Capitals and "!" make no difference to the file, so these lead back to "Kick" itself, and a
    // blank name leads nowhere.
    for (const auto* name : { "KICK", "Kick!", " " })
    {
        rename ("Kick", name);
        ASSERT_FALSE (isAnythingModal()) << name;
    }

    EXPECT_EQ (readPresetFiles(), files);
}

TEST_F (PresetFlows, RenamingOverAnotherAsksAndSparesWhatHasTheBackupsName)
{
    // The third file is an ordinary preset that happens to have the name a backup of "Snare" would
    // take, and it must survive.
    writePresetFiles ({ { "Kick.xml", 1 }, { "Snare.xml", 2 }, { "Snare__backup.xml", 3 } });

    rename ("Kick", "Snare!");
    EXPECT_EQ (readDialog(), overwriteQuestion ("Snare"));
    pressInDialog ("Return");

    // The message repeats the name as typed, while the file below has lost the "!".
    expectSuccess ("Preset \"Kick\" was renamed to \"Snare!\".");
    EXPECT_EQ (readPresetFiles(), (PresetFiles { { "Snare.xml", 1 }, { "Snare__backup.xml", 3 } }));
}

TEST_F (PresetFlows, ARenameOverAnotherThatFailsLeavesBoth)
{
    const PresetFiles files { { "Kick.xml", 1 }, { "Snare.xml", 2 }, { "Hat (2).xml", 3 }, { "Hat 2.xml", 4 } };
    writePresetFiles (files);

    // The last fails by itself: with "Hat (2)" moved aside, that name would lead to "Hat 2".
    for (const auto& [stuck, newName] : { std::pair { "Kick", "Snare" }, { "Snare", "Snare" }, { "", "Hat (2)" } })
    {
        StuckPreset failing (processor, stuck);
        find<MenuBar> (*editor).setPresettableProcessor (&failing);
        // The bar holds a pointer to the local processor. The guard is declared after it and so
        // runs before it is destroyed, even if a check leaves the loop early.
        const juce::ScopeGuard disconnect { [this] { find<MenuBar> (*editor).setPresettableProcessor (&processor); } };

        rename ("Kick", newName);
        clickInDialog ("Overwrite");

        EXPECT_FALSE (isAnythingModal());
        EXPECT_EQ (readPresetFiles(), files) << stuck << " to " << newName;
    }
}

TEST_F (PresetFlows, DeletingAsksFirst)
{
    writePresetFiles ({ { "Kick.xml", 1 }, { "Kick .xml", 2 } });

    chooseForPreset ("Kick", "Delete");
    // Escape refuses, so "Kick" must still be there at the end.
    pressInDialog ("Escape");

    chooseForPreset ("Kick ", "Delete");
    clickInDialog ("Delete");

    // Here the name keeps its space at the end, as in the file's name.
    expectSuccess ("Preset \"Kick \" has been deleted.");
    EXPECT_EQ (readPresetFiles(), (PresetFiles { { "Kick.xml", 1 } }));
}

TEST_F (PresetFlows, DialogsAreCentredOnTheEditorAndFitInsideIt)
{
    for (const auto size : { juce::Point (967, 624), juce::Point (300, 150) })
    {
        // Back to full size in each round, so that the Save button can be clicked.
        editor->setSize (967, 624);
        user::click (button ("Save"));

        // So small that the bar is too low to be clicked, which only a host can force.
        editor->setSize (size.x, size.y);
        // The size makes the name different in each round, which avoids the overwrite question.
        enterName ("Kick" + juce::String (size.x));

        const auto bounds = dialog().getScreenBounds();
        // The dialog's full size is 350 by 175. In an editor of 300 by 150 it has to shrink to
        // exactly that.
        EXPECT_EQ (bounds.getHeight(), std::min (175, size.y));
        EXPECT_EQ (bounds.getWidth(), std::min (350, size.x));
        // Odd sizes such as 967 have no whole middle, so rounding may shift the centre by a pixel.
        EXPECT_LE (bounds.getCentre().getDistanceFrom (editor->getScreenBounds().getCentre()), 1);
        clickInDialog ("OK");
    }
}
} // namespace brindle::test
