/*
 * Paints the top bar's buttons, menu items and dialogs into images and checks single pixels, pixel
 * counts and bounds. No window needs to be on the screen, as each test builds its own component or
 * look, sets a fixed size and paints it. The sampled positions belong to those sizes, so a change
 * to a size or to the drawing means choosing them anew.
 */
#include "tests/support/Components.h"
#include "tests/support/Printing.h"
#include "topbar/DialogLookAndFeel.h"
#include "topbar/IconButton.h"
#include "topbar/MenuBarLookAndFeel.h"

#include <gtest/gtest.h>

namespace brindle::test
{
using juce::Colour;

TEST (TopBarLooks, ATextButtonShowsItsTextAndStateAndFadesWhenDisabled)
{
    IconButton button ("Save");
    button.setText ("Save");
    button.setSize (100, 38);

    // The pixel lies near the left edge at mid-height, clear of the text, so it shows the bare
    // fill.
    const auto fill = [&] (juce::Button::ButtonState state)
    {
        button.setState (state);
        return takePicture (button).getPixelAt (8, 19);
    };

    EXPECT_EQ (fill (juce::Button::buttonDown), Colour (0xff3b4045));
    EXPECT_EQ (fill (juce::Button::buttonOver), Colour (0xff30363b));
    EXPECT_EQ (fill (juce::Button::buttonNormal), Colour (0xff181e24));

    const auto picture = takePicture (button);
    // Smoothed edges have other colours, so this counts just the solid inside of the letters.
    const auto isInk = [&] (int x, int y) { return picture.getPixelAt (x, y) == Colour (0xffdce6f0); };
    EXPECT_GT (countPixels ({ 25, 8, 50, 22 }, isInk), 50);

    button.setEnabled (false);
    // The fill is opaque when enabled; 89 of 255 is an opacity of about 35%.
    EXPECT_EQ (fill (juce::Button::buttonNormal).getAlpha(), 89);
}

TEST (TopBarLooks, RedoIsUndoMirrored)
{
    IconButton button ("Arrow");
    button.setSize (100, 100);

    // The tip of the arrow's head, on the left and on the right.
    const auto tips = [&] (IconButton::IconKind kind)
    {
        button.setIconKind (kind);
        const auto picture = takePicture (button);
        // Columns 34 and 65 are mirror images in a picture 100 wide, since they add up to 99.
        return std::pair { picture.getPixelAt (34, 43).isOpaque(), picture.getPixelAt (65, 43).isOpaque() };
    };

    EXPECT_EQ (tips (IconButton::IconKind::undoArrow), std::pair (true, false));
    EXPECT_EQ (tips (IconButton::IconKind::redoArrow), std::pair (false, true));
}

TEST (TopBarLooks, AnIconIsHighlightedOnlyWhereThatIsWanted)
{
    IconButton button ("Settings");
    button.setIconKind (IconButton::IconKind::gear);
    button.setSize (100, 100);
    button.setState (juce::Button::buttonOver);

    EXPECT_EQ (takePicture (button).getPixelAt (50, 50), Colour (0xffdce6f0));
    EXPECT_EQ (takePicture (button).getPixelAt (15, 50).getAlpha(), 0x28);

    button.hoverHighlight = false;
    EXPECT_TRUE (takePicture (button).getPixelAt (15, 50).isTransparent());
}

TEST (TopBarLooks, OnlyMakeDefaultHasACheckbox)
{
    MenuBarLookAndFeel look;

    const auto boxAlpha = [&] (const juce::String& text, bool ticked)
    {
        // It starts out transparent, so the alpha at a point inside the box tells whether a box
        // was drawn there and how strongly.
        juce::Image picture (juce::Image::ARGB, 200, 40, true);
        juce::Graphics g (picture);
        look.drawPopupMenuItem (g, picture.getBounds(), false, true, false, ticked, false, text, {}, nullptr, nullptr);
        return picture.getPixelAt (22, 13).getAlpha();
    };

    EXPECT_EQ (boxAlpha ("Make Default", true), 0x34);
    EXPECT_EQ (boxAlpha ("Make Default", false), 0x14);
    // The item is recognised by its exact text, capitals included.
    EXPECT_EQ (boxAlpha ("make default", true), 0);
}

TEST (TopBarLooks, AMenuItemIsWideEnoughForItsTextInTheSmallestWindow)
{
    MenuBarLookAndFeel look;
    look.setSizesFromBarHeight (29.0f);

    int width = 0, height = 0;
    look.getIdealPopupMenuItemSize ("Rename", false, look.itemHeight, width, height);

    // The picture is 200 wide whatever the item's width, so that two of them can be compared. If
    // the ideal width were too small, the text would be shortened or squeezed and the pixels would
    // differ.
    const auto paintAtWidth = [&] (int itemWidth)
    {
        juce::Image picture (juce::Image::ARGB, 200, height, true);
        juce::Graphics g (picture);
        look.drawPopupMenuItem (g, { itemWidth, height }, false, true, false, false, false, "Rename", {}, {}, {});
        return picture;
    };

    EXPECT_EQ (height, 10);
    EXPECT_EQ (countDifferences (paintAtWidth (width), paintAtWidth (200), { 200, height }), 0);
}

TEST (TopBarLooks, ADialogsButtonsStandSideBySideUnderItsMiddle)
{
    DialogLookAndFeel look;
    juce::AlertWindow window ("Title", "Message", juce::MessageBoxIconType::WarningIcon);
    window.setLookAndFeel (&look);

    const auto addAndPlace = [&] (const juce::String& text)
    {
        // A button added to the window changes the layout, so the size is set again and the window
        // painted before the bounds are read.
        window.addButton (text, 0);
        window.setSize (400, 200);
        takePicture (window);
        return window.getButton (text)->getBounds();
    };

    // One button is centred on 200, as 132 + 136 / 2. Two are narrower and 12 apart, from 74 to
    // 326, which has the same middle.
    EXPECT_EQ (addAndPlace ("OK"), juce::Rectangle (132, 144, 136, 36));
    EXPECT_EQ (addAndPlace ("Cancel"), juce::Rectangle (206, 144, 120, 36));
    EXPECT_EQ (window.getButton ("OK")->getBounds(), juce::Rectangle (74, 144, 120, 36));
}
} // namespace brindle::test
