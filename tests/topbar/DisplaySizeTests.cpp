/*
 * Checks the display sizes from the menu down to the settings file. The DisplaySize tests click
 * through the Settings menu of a real editor and look at its width, at the width that the
 * processor saves, and at the width of further instances. The DisplaySizeSettings tests work on
 * GuiScaleSettings and its file directly, with damaged, foreign and unwritable files. The file on
 * disk is what links the two: the tests write it or read it back, and a new instance shows what
 * the plug-in makes of it.
 */
#include "tests/support/Command.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/MenusAndDialogs.h"

namespace brindle::test
{
namespace
{
// Reads the file itself rather than a settings object, so it shows what was really written. A
// missing file or key gives an empty string.
juce::String readSetting (const juce::String& key)
{
    return juce::ValueTree::fromXml (settingsFile().loadFileAsString()).getChildWithProperty ("name", key)["val"];
}

// A new processor has no size of its own to remember, so the width comes from the stored default.
// The editor is a temporary and is gone before its processor.
int widthOfANewInstance()
{
    BrindleAudioProcessor processor;
    return juce::rawToUniquePtr (processor.createEditor())->getWidth();
}

/** Runs the present test again in a program of another name, unless this is that program. */
bool rerunInProgramNamed (const juce::String& name)
{
    const auto program = juce::File::getSpecialLocation (juce::File::hostApplicationPath);

    // This ends the recursion: the copy finds its own name here and goes on to the body of the
    // test.
    if (program.getFileName() == name)
        return false;

    const juce::File copy ("~/" + name);
    EXPECT_TRUE (program.copyFileTo (copy) && copy.setExecutePermission (true));

    // The filter limits the copy to the test that is running now, so the caller must be inside a
    // test.
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto result = runCommand (
        { copy.getFullPathName(), juce::String ("--gtest_filter=") + test->test_suite_name() + "." + test->name() });

    std::cout << result.lines.joinIntoString ("\n") << std::endl;
    // Failures in the copy reach this process only through its exit code.
    EXPECT_EQ (result.exitCode, 0u);
    return true;
}

/** Holds an editor as Ardour does: at no less than the size it opened with, or last had while not resizable. */
struct ArdourFrame final : juce::ComponentListener, juce::AsyncUpdater
{
    explicit ArdourFrame (juce::AudioProcessorEditor& e) : editor (e) { editor.addComponentListener (this); }
    ~ArdourFrame() override { editor.removeComponentListener (this); }

    void componentMovedOrResized (juce::Component&, bool, bool) override
    {
        // Both rectangles start at the origin, so the union takes the larger width and the larger
        // height. With a minimum of 967, an editor that shrinks to 725 while resizable is put back
        // to 967. While it is not resizable, the minimum follows it, but the size asked for next
        // stays as it was.
        if (editor.isResizable())
            size = editor.getLocalBounds().getUnion (minimum);
        else
            minimum = editor.getLocalBounds();

        // The answer comes later, as from a host, and several changes in a row get a single one.
        // Setting a size that the editor already has causes no further callback, so the exchange
        // comes to rest.
        triggerAsyncUpdate();
    }

    void handleAsyncUpdate() override { editor.setSize (size.getWidth(), size.getHeight()); }

    // The editor comes first because both rectangles are initialised from it.
    juce::AudioProcessorEditor& editor;
    juce::Rectangle<int> size = editor.getLocalBounds(), minimum = size;
};
} // namespace

class DisplaySize : public EditorFixture
{
protected:
    void choose (const juce::String& text) const
    {
        user::click (button ("Settings"));
        chooseFromMenu (text);
    }
};

TEST_F (DisplaySize, EachChoiceResizesTheEditorAndWritesNoFile)
{
    // The widths are 967 scaled and rounded, such as 725.25 to 725 and 1450.5 to 1451. The
    // exception is 50%, where 483.5 would be expected but the editor stops at 500.
    for (const auto& [text, width] :
         { std::pair { "50%", 500 }, { "75%", 725 }, { "100%", 967 }, { "125%", 1209 }, { "150%", 1451 } })
    {
        choose (text);
        EXPECT_EQ (editor->getWidth(), width);
        EXPECT_EQ (processor.savedWindowWidth, (float) width);
        EXPECT_FALSE (isAnythingModal());
    }

    // The size that is ticked already still undoes a resize by hand.
    editor->setSize (775, 500);
    choose ("150%");
    EXPECT_EQ (editor->getWidth(), 1451);
    EXPECT_FALSE (versionFolder().exists());
}

TEST_F (DisplaySize, OneChoiceShrinksTheEditorInArdour)
{
    // The program that was started first stops here, and the copy does the rest.
    if (rerunInProgramNamed ("ardour-7.3.0"))
        return;

    for (const auto& [text, width] : { std::pair { "75%", 725 }, { "50%", 500 } })
    {
        openEditor();
        const ArdourFrame frame (*editor);
        choose (text);

        const auto hasShrunk = [&, wanted = width]
        {
            // This is checked on every poll, so the saved width must be right the whole time and
            // not just at the end. A failure ends the wait at once.
            EXPECT_EQ (processor.savedWindowWidth, (float) wanted);
            return HasFailure() || (frame.size.getWidth() == wanted && editor->getWidth() == wanted);
        };

        EXPECT_TRUE (runUntil (hasShrunk)) << text;
    }

    // An editor that is closed on the way leaves the chosen size to the next.
    choose ("150%");
    choose ("100%");
    openEditor();
    // Time for any late resize to arrive, which could still spoil the width.
    runFor (200);
    EXPECT_EQ (editor->getWidth(), 967);
}

TEST_F (DisplaySize, WhileMakeDefaultIsOnNewInstancesOpenAtTheChosenSize)
{
    choose ("75%");
    choose ("Make Default");
    // Brackets mark a ticked item, and the empty entry is the separator.
    EXPECT_THAT (listOf (readMenu()),
                 testing::ElementsAre ("Display Size", "50%", "[75%]", "100%", "125%", "150%", "", "[Make Default]"));
    EXPECT_EQ (readSetting ("guiScaleAutoSaveEnabled"), "1");
    EXPECT_EQ (widthOfANewInstance(), 725);

    // Reading the menu has left it open, so it needs no new click on the button.
    chooseFromMenu ("125%");
    EXPECT_EQ (readSetting ("defaultGuiScalePreset"), "125");

    choose ("Make Default");
    EXPECT_THAT (listOf (readMenu()), testing::Contains ("Make Default"));
    chooseFromMenu ("50%");
    EXPECT_EQ (readSetting ("guiScaleAutoSaveEnabled"), "0");
    // With Make Default off, 50% resized this editor alone, and the default is still 125%.
    EXPECT_EQ (widthOfANewInstance(), 1209);

    // An instance that remembers a size keeps it.
    openEditor();
    EXPECT_EQ (editor->getWidth(), 500);
}

// Spaces around the number are accepted, but a percent sign is not: the file holds the bare
// number.
TEST_F (DisplaySize, AStoredSizeThatIsNotOneOfTheFiveReadsAs100)
{
    for (const auto& [stored, width] : { std::pair { " 125 ", 1209 }, { "125%", 967 }, { "fullscreen", 967 } })
    {
        writeFile (settingsFile(),
                   std::string ("<PROPERTIES><VALUE name='defaultGuiScalePreset' val='") + stored + "'/></PROPERTIES>");
        EXPECT_EQ (widthOfANewInstance(), width) << stored;
    }
}

TEST (DisplaySizeSettings, AHostileFileCountsAsNoneAndIsReplaced)
{
    // A valid choice of 50% comes first, so a reader that kept what it had parsed before the error
    // would open at 500 instead of 967.
    const std::string start = "<PROPERTIES><VALUE name='defaultGuiScalePreset' val='50'/>";
    // Deep enough to exhaust the stack of a parser that calls itself for each level.
    const auto deepNesting = repeated ("<a>", 200'000);

    // Among these are an undefined entity, one that refers to itself and a root element of another
    // name. The last text has its length given because it contains zero bytes, at which a plain C
    // string would end.
    const std::string texts[] { start + deepNesting,
                                start + "<VALUE name='n'>" + deepNesting,
                                start + "<VALUE name='n'><a>&unknown;</a></VALUE></PROPERTIES>",
                                start + "<?x \xf1?>\xc3<?x \xf1?>\xbc</PROPERTIES>",
                                start + repeated ("<?x \xf1?>\xc0<?x \xf1?>\274a>", 200) + "</PROPERTIES>",
                                "\xef\xbb\xbf",
                                "<!DOCTYPE P [<!ENTITY a \"x&a;\">]><PROPERTIES n=\"&a;\"/>",
                                "<OTHER><VALUE name='defaultGuiScalePreset' val='50'/></OTHER>",
                                std::string ("PROP\1\0\0\0n\0", 10) + deepNesting };

    for (const auto& text : texts)
    {
        SCOPED_TRACE (text.substr (0, 100));
        writeFile (settingsFile(), text);
        EXPECT_EQ (widthOfANewInstance(), 967);

        // A new object for each text, so that it has to cope with the bad file itself before it
        // can save over it.
        GuiScaleSettings settings;
        settings.initialise (makeProductConfig());
        EXPECT_TRUE (settings.setDefaultGuiScalePreset ("75"));
        EXPECT_EQ (widthOfANewInstance(), 725);
    }
}

TEST (DisplaySizeSettings, ASaveKeepsTheKeysThatItDoesNotKnow)
{
    // JUCE's own class would parse the first value as it saves, and never come back.
    const std::string entries[] {
        R"(<VALUE name="plain" val="&lt;!DOCTYPE P [&lt;!ENTITY a 'x&amp;a;'&gt;]&gt;&lt;P n='&amp;a;'/&gt;"/>)",
        R"(<a b="1">text &amp; more</a>)"
    };

    writeFile (settingsFile(),
               "<PROPERTIES>" + entries[0] + "<VALUE name='nested'>" + entries[1]
                   + "<c><![CDATA[<d>]]></c><e f='\u00fc'>\u20ac<!-- -->\U0001f941</e></VALUE></PROPERTIES>");

    GuiScaleSettings settings;
    settings.initialise (makeProductConfig());
    ASSERT_TRUE (settings.setDefaultGuiScalePreset ("75"));

    // The content must survive, though not always its spelling: CDATA comes back as escaped text,
    // and U+20AC as &#8364;. The comment between the two characters is dropped.
    for (const auto& kept : { entries[0], entries[1], std::string ("<c>&lt;d&gt;</c>"),
                              std::string ("<e f=\"&#252;\">&#8364;&#129345;</e>") })
        EXPECT_THAT (settingsFile().loadFileAsString().toStdString(), testing::HasSubstr (kept));
}

TEST (DisplaySizeSettings, SettersSayWhetherTheFileWasWritten)
{
    GuiScaleSettings settings;
    // Before initialise() there is nowhere to write, and the getter returns the fallback it is
    // given.
    EXPECT_FALSE (settings.setDefaultGuiScalePreset ("50"));
    EXPECT_EQ (settings.getDefaultGuiScalePreset ("75"), "75");

    settings.initialise (makeProductConfig());
    // A plain file in the place of the folder makes every save fail.
    writeFile (versionFolder(), "in the way");
    EXPECT_FALSE (settings.setDefaultGuiScalePreset ("50"));
    EXPECT_FALSE (settings.setGuiScaleAutoSaveEnabled (true));
    // A failed save still changes the value in memory, hence 50 rather than the fallback of 75.
    EXPECT_EQ (settings.getDefaultGuiScalePreset ("75"), "50");
    EXPECT_TRUE (settings.isGuiScaleAutoSaveEnabled());

    versionFolder().deleteFile();
    EXPECT_TRUE (settings.setDefaultGuiScalePreset ("125"));

    // The lambda bounds the life of the limit, which must be gone before the save below that has
    // to succeed.
    const auto writtenToAFullDisk = [&]
    {
        const FileSizeLimit fullDisk (60);
        return settings.setDefaultGuiScalePreset ("150");
    }();

    EXPECT_FALSE (writtenToAFullDisk);
    // The failed save must leave the previous file whole, not cut short.
    EXPECT_EQ (readSetting ("defaultGuiScalePreset"), "125");

    EXPECT_TRUE (settings.setDefaultGuiScalePreset ("150"));
    // This was set while the folder was blocked, so a later save has carried it along.
    EXPECT_EQ (readSetting ("guiScaleAutoSaveEnabled"), "1");
}
} // namespace brindle::test
