/*
 * Checks the factory presets against a table of settings, and the user presets through both the
 * processor's calls and the files in the preset folder. Most files are written directly with a
 * different attack each, which then serves as a label: the attack after a load tells which file
 * was read, and the attack stored in each file tells which one was overwritten. Names are the main
 * subject, as a name may be changed on its way to a file, match in another case, or belong to
 * several files.
 */
#include "tests/support/ProcessorFixture.h"

namespace brindle::test
{
using testing::ElementsAre;

using FactoryPresets = ProcessorFixture;

TEST_F (FactoryPresets, EachSetsAllTenParameters)
{
    // The values stand in the order power, mode, attack, sustain, sensitivity, focus, punch, clip,
    // mix, output. The last name matches no preset because of its case: it gives the defaults but
    // is still shown as the current name.
    const std::pair<const char*, Settings> presets[] {
        { "Punchy Kicks", { 1, 1, 7.5f, -1.5f, 72, 0, 48, 26, 100, 0.5f } },
        { "Snare Snap", { 1, 1, 8.5f, -3, 70, 2, 38, 18, 100, 0 } },
        { "Loop Tightener", { 1, 0, 4.5f, -4.5f, 62, 1, 20, 10, 92, 0 } },
        { "Bass Knock", { 1, 0, 5.5f, 1, 68, 0, 30, 12, 100, 0.8f } },
        { "Smooth Rooms", { 1, 2, 1.5f, 3.5f, 42, 1, 10, 6, 88, 0 } },
        { "Aggro Parallel", { 1, 1, 10, -6, 82, 1, 56, 34, 42, 0 } },
        { "Tame Pokey", { 1, 2, -4.5f, 1.5f, 58, 2, 8, 0, 100, 0 } },
        { "Guitar Push", { 1, 0, 3, 2.5f, 55, 2, 24, 14, 100, 0.5f } },
        { "snare snap", {} },
    };

    for (const auto& [name, settings] : presets)
    {
        SCOPED_TRACE (name);
        // Except for mode and focus, these are values that none of the presets written out above
        // has, so a parameter that was left alone would show.
        apply ({ 0, 0, -12, -12, 1, 0, 1, 1, 1, -12 });
        processor.loadFactoryPreset (name);

        expectSettings (settings);
        EXPECT_EQ (processor.getCurrentPresetDisplayName(), name);
        EXPECT_FALSE (processor.isCurrentPresetUser());
    }
}

//==============================================================================
class UserPresets : public ProcessorFixture
{
protected:
    /** The attack of the preset that a name loads. */
    std::optional<long> load (const juce::String& name)
    {
        // Rounds to a whole number to compare with the labels. A failed load gives nullopt, which
        // differs from an attack of 0.
        return processor.loadUserPreset (name) ? std::optional (std::lround (value ("attack"))) : std::nullopt;
    }
};

TEST_F (UserPresets, ComeBackFromTheirFiles)
{
    const Settings settings { 0, 2, -3.25f, 4, 10, 0, 80, 90, 33.33f, -6 };
    apply (settings);
    ASSERT_TRUE (processor.saveUserPreset ("Kick #1"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Kick #1");
    EXPECT_TRUE (processor.isCurrentPresetUser());

    // The name on display keeps its #, but the file name loses it, so from here on the preset is
    // loaded as "Kick 1".
    EXPECT_THAT (presetFile ("Kick 1.xml").loadFileAsString().toStdString(),
                 testing::StartsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PARAMETERS>\r\n"
                                      "  <PARAM id=\"attack\" value=\"-3.25\"/>\r\n"));

    processor.loadFactoryPreset ("Snare Snap");
    ASSERT_TRUE (processor.loadUserPreset ("Kick 1"));
    expectSettings (settings);
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Kick 1");
    EXPECT_FALSE (processor.isSuspended());
}

TEST_F (UserPresets, NewFilesGetSanitisedNamesInsideTheFolder)
{
    for (const auto* name :
         { "  Kick  ", "Kick/Snare", "Bass: Deep", "?!", "\u00dcber", "# Hat", "../../Up", "/tmp/x" })
        EXPECT_TRUE (processor.saveUserPreset (juce::String::fromUTF8 (name))) << name;

    // Spaces are trimmed before characters are removed, so "  Kick  " becomes "Kick" but "# Hat"
    // keeps the space behind its #. "?!" has nothing left and becomes "Preset".
    EXPECT_THAT (listOf (processor.getUserPresetNames()),
                 ElementsAre (" Hat", "Bass Deep", "ber", "Kick", "KickSnare", "Preset", "tmpx", "Up"));
}

TEST_F (UserPresets, TheListHoldsTheXmlFilesSortedIgnoringCase)
{
    EXPECT_TRUE (processor.getUserPresetNames().isEmpty());

    writePresetFiles ({ { "snare.xml", 1 },
                        { "Kick.xml", 2 },
                        { "bass.xml", 3 },
                        { "Loud.XML", 4 },
                        { ".xml", 5 },
                        { "notes.txt", 6 },
                        { "Folder.xml/Inside.xml", 7 } });

    // The ending counts in any case, and a folder is left out even if its name fits. A file called
    // just ".xml" is listed under its whole name.
    EXPECT_THAT (listOf (processor.getUserPresetNames()), ElementsAre (".xml", "bass", "Kick", "Loud", "snare"));
    EXPECT_EQ (load ("Loud"), 4);
    EXPECT_EQ (load ("Folder"), std::nullopt);
}

TEST_F (UserPresets, AListedNameMeansTheFileItWasListedFrom)
{
    // Cleaned like a new name, "Kick " and "Kick (2)" would become "Kick" and "Kick 2", which are
    // other files here.
    writePresetFiles (
        { { "Kick.xml", 1 }, { "Kick .xml", 2 }, { "Kick (2).xml", 3 }, { "Kick 2.xml", 4 }, { "~v1.2.xml", 6 } });

    EXPECT_EQ (load ("Kick "), 2);
    EXPECT_EQ (load ("Kick (2)"), 3);
    // Overwrites the existing file under its unusual name with the attack of 3 just loaded.
    EXPECT_TRUE (processor.saveUserPreset ("~v1.2"));
    EXPECT_TRUE (processor.deleteUserPreset ("Kick "));
    // The old name is taken as listed, but the new one is cleaned to "Copy 3".
    EXPECT_TRUE (processor.renameUserPreset ("Kick (2)", "Copy (3)"));

    EXPECT_EQ (readPresetFiles(),
               (PresetFiles { { "Kick.xml", 1 }, { "Copy 3.xml", 3 }, { "Kick 2.xml", 4 }, { "~v1.2.xml", 3 } }));
}

TEST_F (UserPresets, NamesIgnoreCaseButTheExactOneWins)
{
    // Needs a file system that tells upper from lower case.
    writePresetFiles ({ { "Kick.xml", 1 }, { "Hat.xml", 2 }, { "HAT.xml", 3 }, { "HAT.XML", 4 } });

    EXPECT_FALSE (processor.renameUserPreset ("Kick", "KICK"));
    EXPECT_EQ (load ("Hat"), 2);
    EXPECT_EQ (load ("HAT"), 3);
    // No file is called KICK exactly, so Kick.xml is overwritten. It keeps its spelling and gets
    // the 3 loaded from HAT.xml.
    EXPECT_TRUE (processor.saveUserPreset ("KICK"));

    EXPECT_EQ (readPresetFiles(),
               (PresetFiles { { "Kick.xml", 3 }, { "Hat.xml", 2 }, { "HAT.xml", 3 }, { "HAT.XML", 4 } }));
}

TEST_F (UserPresets, TheCurrentOneFollowsItsRenamingAndDeleting)
{
    writePresetFiles ({ { "Kick.xml", 1 }, { "Hat.xml", 2 }, { "Snare Snap.xml", 3 } });
    load ("Kick");
    processor.setParameterValue ("clip", 1.0f);

    EXPECT_TRUE (processor.renameUserPreset ("Hat", "Ride"));
    EXPECT_TRUE (processor.deleteUserPreset ("Ride"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Kick *");

    // Renaming the current preset also takes away its mark of being modified.
    EXPECT_TRUE (processor.renameUserPreset ("kick", "Boom"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Boom");

    EXPECT_TRUE (processor.deleteUserPreset ("BOOM"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets");
    EXPECT_FALSE (processor.isCurrentPresetUser());

    processor.loadFactoryPreset ("Snare Snap");
    // The current preset is the factory one, so deleting the user's file of the same name must not
    // reset it.
    EXPECT_TRUE (processor.deleteUserPreset ("Snare Snap"));
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Snare Snap");
}

TEST_F (UserPresets, AFailureChangesNothing)
{
    const PresetFiles files { { "Kick.xml", 1 }, { "Hat.xml", 2 } };
    writePresetFiles (files);
    load ("Kick");
    processor.setParameterValue ("attack", 9.0f);
    const auto before = describeState();

    EXPECT_FALSE (processor.loadUserPreset ("Missing"));
    EXPECT_FALSE (processor.deleteUserPreset ("Missing"));
    EXPECT_FALSE (processor.renameUserPreset ("Missing", "New"));
    EXPECT_FALSE (processor.renameUserPreset ("Kick", "  "));
    // Cleaned, this is "hat", which is already taken by Hat.xml when case is ignored.
    EXPECT_FALSE (processor.renameUserPreset ("Kick", "hat!"));
    // 400 characters, more than the 255 bytes that common file systems allow in a file name.
    EXPECT_FALSE (processor.saveUserPreset (juce::String::repeatedString ("long", 100)));

    // One name exists and one does not, so a failed save may neither damage the old file nor leave
    // a piece of a new one.
    for (const auto* name : { "Kick", "New" })
    {
        const auto saved = [&]
        {
            const FileSizeLimit fullDisk (100);
            return processor.saveUserPreset (name);
        }();

        EXPECT_FALSE (saved) << name;
    }

    EXPECT_EQ (readPresetFiles(), files);
    EXPECT_EQ (describeState(), before);
    EXPECT_EQ (undoAll(), 1);
}

TEST_F (UserPresets, SavingFailsWhereTheFolderCannotBeMade)
{
    // A plain file at the folder's path keeps the folder from being created.
    writeFile (versionFolder(), "in the way");

    EXPECT_FALSE (processor.saveUserPreset ("Kick"));
    EXPECT_EQ (processor.getCurrentPresetName(), "Presets");
}
} // namespace brindle::test
