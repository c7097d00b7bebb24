#include "tests/support/EditorFixture.h"
#include "tests/support/MenusAndDialogs.h"

namespace brindle::test
{
namespace
{
juce::String readSetting (const juce::String& key)
{
    return juce::ValueTree::fromXml (settingsFile().loadFileAsString()).getChildWithProperty ("name", key)["val"];
}

int widthOfANewInstance()
{
    BrindleAudioProcessor processor;
    return juce::rawToUniquePtr (processor.createEditor())->getWidth();
}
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

TEST_F (DisplaySize, WhileMakeDefaultIsOnNewInstancesOpenAtTheChosenSize)
{
    choose ("75%");
    choose ("Make Default");
    EXPECT_THAT (listOf (readMenu()),
                 testing::ElementsAre ("Display Size", "50%", "[75%]", "100%", "125%", "150%", "", "[Make Default]"));
    EXPECT_EQ (readSetting ("guiScaleAutoSaveEnabled"), "1");
    EXPECT_EQ (widthOfANewInstance(), 725);

    chooseFromMenu ("125%");
    EXPECT_EQ (readSetting ("defaultGuiScalePreset"), "125");

    choose ("Make Default");
    EXPECT_THAT (listOf (readMenu()), testing::Contains ("Make Default"));
    chooseFromMenu ("50%");
    EXPECT_EQ (readSetting ("guiScaleAutoSaveEnabled"), "0");
    EXPECT_EQ (widthOfANewInstance(), 1209);

    // An instance that remembers a size keeps it.
    openEditor();
    EXPECT_EQ (editor->getWidth(), 500);
}

TEST_F (DisplaySize, AStoredSizeThatIsNotOneOfTheFiveReadsAs100)
{
    for (const auto& [stored, width] : { std::pair { " 125 ", 1209 }, { "125%", 967 }, { "fullscreen", 967 } })
    {
        writeFile (settingsFile(),
                   std::string ("<PROPERTIES><VALUE name='defaultGuiScalePreset' val='") + stored + "'/></PROPERTIES>");
        EXPECT_EQ (widthOfANewInstance(), width) << stored;
    }
}

TEST (DisplaySizeSettings, SettersSayWhetherTheFileWasWritten)
{
    GuiScaleSettings settings;
    EXPECT_FALSE (settings.setDefaultGuiScalePreset ("50"));
    EXPECT_EQ (settings.getDefaultGuiScalePreset ("75"), "75");

    settings.initialise (makeProductConfig());
    writeFile (versionFolder(), "in the way");
    EXPECT_FALSE (settings.setDefaultGuiScalePreset ("50"));
    EXPECT_FALSE (settings.setGuiScaleAutoSaveEnabled (true));
    EXPECT_EQ (settings.getDefaultGuiScalePreset ("75"), "50");
    EXPECT_TRUE (settings.isGuiScaleAutoSaveEnabled());

    versionFolder().deleteFile();

    const auto writtenToAFullDisk = [&]
    {
        const FileSizeLimit fullDisk (60);
        return settings.setDefaultGuiScalePreset ("150");
    }();

    EXPECT_FALSE (writtenToAFullDisk);
    EXPECT_TRUE (settings.setDefaultGuiScalePreset ("150"));
    EXPECT_EQ (readSetting ("guiScaleAutoSaveEnabled"), "1");
}
} // namespace brindle::test
