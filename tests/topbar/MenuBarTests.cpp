/*
 * Tests the bar at the top of the editor: where its buttons sit, how they follow the processor's
 * preset and undo state, and what becomes of open menus and dialogs when an editor closes. Clicks
 * and keys go through the real display. The bar catches up with the processor some time after a
 * change, so the fixture's helpers wait for a state instead of reading it once.
 */
#include "tests/support/EditorFixture.h"
#include "tests/support/MenusAndDialogs.h"

namespace brindle::test
{
using Bounds = juce::Rectangle<int>;

class TopBar : public EditorFixture
{
protected:
    // The expected title ends in two spaces and a small down arrow. The result is false if it does
    // not appear in time.
    bool presetButtonShows (const juce::String& label) const
    {
        return runUntil ([&] { return button ("Preset").getTitle() == label + juce::String::fromUTF8 ("  \u25be"); });
    }

    bool enables (bool undo, bool redo) const
    {
        return runUntil ([&] { return button ("Undo").isEnabled() == undo && button ("Redo").isEnabled() == redo; });
    }
};

TEST_F (TopBar, PlacesItsButtonsByItsSize)
{
    MenuBar bar;
    bar.setSize (980, 57);

    const std::pair<const char*, Bounds> buttons[] { { "Undo", { 17, 10, 38, 38 } },
                                                     { "Redo", { 52, 10, 38, 38 } },
                                                     { "Preset", { 302, 7, 235, 38 } },
                                                     { "Save", { 547, 7, 103, 38 } },
                                                     { "Settings", { 882, 5, 45, 45 } } };

    for (const auto& [name, bounds] : buttons)
        EXPECT_EQ (find<IconButton> (bar, name).getBounds(), bounds) << name;

    // In a bar this low the buttons shrink with the height, here to 18 pixels in a bar of 20.
    bar.setSize (980, 20);
    EXPECT_EQ (find<IconButton> (bar, "Undo").getBounds(), Bounds (16, 1, 18, 18));
}

TEST_F (TopBar, FollowsTheCurrentPreset)
{
    EXPECT_TRUE (presetButtonShows ("Presets"));

    processor.loadFactoryPreset ("  Snare Snap ");
    EXPECT_TRUE (presetButtonShows ("Snare Snap"));

    // A preset with this very name gets the plain label, but once it is edited its name shows,
    // with the star.
    processor.loadFactoryPreset ("Preset");
    EXPECT_TRUE (presetButtonShows ("Presets"));

    processor.setParameterValue ("clip", 1.0f);
    EXPECT_TRUE (presetButtonShows ("Preset *"));
}

TEST_F (TopBar, UndoesAndRedoes)
{
    EXPECT_TRUE (enables (false, false));
    edit ("attack", 1.0f);
    // An assertion, as a click on a button that is still disabled would do nothing and the rest
    // would mean little.
    ASSERT_TRUE (enables (true, false));

    user::click (button ("Undo"));
    expectSettings ({});
    ASSERT_TRUE (enables (false, true));

    user::click (button ("Redo"));
    expectSettings ({ .attack = 1 });
    EXPECT_TRUE (enables (true, false));
}

TEST_F (TopBar, DoesNothingUntilItIsConnected)
{
    // The fixture's editor goes first, so that the bare bar is the one being clicked.
    closeEditor();
    MenuBar bar;
    bar.setSize (980, 57);
    show (bar);

    // A callback alone does not reveal the button; that takes the call below.
    bar.setOnResolutionModeChanged ([] (auto) {});
    EXPECT_FALSE (find<IconButton> (bar, "Settings").isVisible());
    bar.enableSettingsButton();
    EXPECT_TRUE (find<IconButton> (bar, "Settings").isVisible());

    for (const auto* barButton : findAll<IconButton> (bar))
    {
        user::click (*barButton);
        EXPECT_FALSE (isAnythingModal()) << barButton->getName();
    }
}

TEST_F (TopBar, ClosingTheEditorClosesItsMenusAndDialogsAsIfCancelled)
{
    const PresetFiles files { { "Kick.xml", 1 } };
    writePresetFiles (files);

    const auto openSubMenuOfKick = [this]
    {
        user::click (button ("Preset"));
        openSubMenu ("Kick");
    };

    // These cover a menu, a submenu, both kinds of question and a dialog that is closing. "Kick"
    // exists already, so saving under that name leads to the overwrite question.
    const std::function<void()> situations[] {
        [&] { user::click (button ("Settings")); },
        [&] { openSubMenuOfKick(); },
        [&] { openSubMenuOfKick(), chooseFromMenu ("Delete"); },
        [&] { user::click (button ("Save")), enterName ("Kick"); },
        [&] { user::click (button ("Save")), dialog().exitModalState (1); }, // Confirmed, but not yet acted on.
    };

    for (const auto& setUp : situations)
    {
        openEditor();
        setUp();
        // Makes sure that something besides the editor is open, without which the checks below
        // would pass for nothing.
        ASSERT_GT (countWindowsOnScreen(), 1);

        closeEditor();
        EXPECT_FALSE (isAnythingModal());
        EXPECT_TRUE (runUntil ([] { return juce::Desktop::getInstance().getNumComponents() == 0; }));

        // If a dialog were left, this would confirm it and change the files.
        user::pressKey ("Return");
        EXPECT_EQ (countWindowsOnScreen(), 0);
        EXPECT_EQ (readPresetFiles(), files);
    }
}

TEST_F (TopBar, ClosingAnotherEditorLeavesThisOnesMenuAndDialogOpen)
{
    BrindleAudioProcessor other;

    for (const auto* name : { "Preset", "Save" })
    {
        user::click (button (name));
        // The other editor is opened and closed at once, while this one's menu or dialog is up.
        juce::rawToUniquePtr (other.createEditor()).reset();
        deliverEvents();

        EXPECT_TRUE (isAnythingModal()) << name;
        // Closes it, so that the next round can click the bar.
        user::pressKey ("Escape");
    }
}
} // namespace brindle::test
