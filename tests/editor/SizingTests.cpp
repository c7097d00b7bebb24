/*
 * Checks how large the editor opens, how far it can be resized and where its parts then lie. The
 * first tests call the sizing functions with made-up displays, so the real screen plays no part.
 * The later ones open the editor itself and compare bounds, or close and reopen it to see which
 * size was remembered. The shape is about 1.55 to 1 throughout, unless a host or a remembered size
 * breaks it.
 */
#include "editor/EditorSizing.h"
#include "tests/support/EditorFixture.h"

namespace brindle::test
{
using Bounds = juce::Rectangle<int>;

TEST (EditorSizing, TheDefaultSizeSuitsTheDisplay)
{
    // The sizes come to 0.6 of the display's height, times the scale: 0.6 x 1040 = 624, and 624 x
    // 1.55 gives 967. The maximum applies before the scale as well as after it: on 3840 x 2100 the
    // height of 1260 is first held to 1006, and half of that is 503. The smallest size yields to
    // the display: at a height of 300 the result is 465 x 300.
    const struct
    {
        Bounds display;
        double scale;
        Bounds size;
    } cases[] { { { 1920, 1040 }, 0.5, { 500, 323 } },    { { 1920, 1040 }, 0.75, { 725, 468 } },
                { { 1920, 1040 }, 1.0, { 967, 624 } },    { { 1920, 1040 }, 1.25, { 1209, 780 } },
                { { 1920, 1040 }, 1.5, { 1451, 936 } },   { { 2560, 1400 }, 1.0, { 1302, 840 } },
                { { 2560, 1400 }, 1.25, { 1560, 1006 } }, { { 2560, 1400 }, 1.5, { 1560, 1006 } },
                { { 3840, 2100 }, 1.0, { 1560, 1006 } },  { { 3840, 2100 }, 0.5, { 780, 503 } },
                { { 1366, 728 }, 1.5, { 1016, 655 } },    { { 480, 800 }, 0.5, { 480, 310 } },
                { { 480, 800 }, 1.5, { 480, 310 } },      { { 1920, 300 }, 1.0, { 465, 300 } } };

    for (const auto& [display, scale, size] : cases)
        EXPECT_EQ (computeDefaultSize (makeProductConfig(), display, scale), size)
            << display.toString() << " " << scale;
}

TEST (EditorSizing, ANarrowDisplayLowersTheLimits)
{
    const auto limitsFor = [] (Bounds display)
    {
        const auto limits = computeSizeLimits (makeProductConfig(), display);
        return std::array { limits.minWidth, limits.minHeight, limits.maxWidth, limits.maxHeight };
    };

    EXPECT_EQ (limitsFor ({ 1920, 1040 }), (std::array { 500, 323, 1560, 1006 }));
    // Only the width narrows the limits. 1366 / 1.55 gives a maximum height of 881, although this
    // display is 728 high.
    EXPECT_EQ (limitsFor ({ 1366, 728 }), (std::array { 500, 323, 1366, 881 }));
    EXPECT_EQ (limitsFor ({ 480, 800 }), (std::array { 480, 310, 480, 310 }));
}

TEST (EditorSizing, BoundsThatTouchNoDisplayTakeTheMainOne)
{
    juce::Array<juce::Displays::Display> displays;

    for (const auto area : { Bounds (-800, 0, 800, 600), Bounds (0, 0, 1920, 1080), Bounds (1920, 0, 1366, 768) })
    {
        juce::Displays::Display display {};
        // Only the middle display starts at x = 0, which makes index 1 the main one.
        display.isMain = area.getX() == 0;
        display.totalArea = area;
        display.userArea = area.withTrimmedBottom (40);
        displays.add (display);
    }

    EXPECT_EQ (findDisplayUserArea (displays, {}), displays[1].userArea);
    EXPECT_EQ (findDisplayUserArea (displays, { 9000, 0, 500, 300 }), displays[1].userArea);
    // Reaches from 1800 to 2300: 120 pixels lie on the main display and 380 on the right one, so
    // the larger share decides.
    EXPECT_EQ (findDisplayUserArea (displays, { 1800, 0, 500, 300 }), displays[2].userArea);

    displays.remove (1);
    // Without a main display the answer spans the remaining user areas, from -800 to 3286, with
    // the taller one's height of 768 - 40.
    EXPECT_EQ (findDisplayUserArea (displays, {}), Bounds (-800, 0, 4086, 728));
}

//==============================================================================
using EditorWindow = EditorFixture;

TEST_F (EditorWindow, LaysEverythingOutAtTheDefaultSize)
{
    EXPECT_EQ (find<MenuBar> (*editor).getBounds(), Bounds (0, 0, 967, 56));
    EXPECT_EQ (panel().getBounds(), Bounds (0, 56, 967, 568));
    EXPECT_TRUE (describeState().endsWith (" 967x624"));

    const std::pair<const char*, Bounds> knobs[] {
        { "Attack", { 45, 119, 98, 98 } }, { "Sustain", { 46, 269, 96, 96 } }, { "Sensitivity", { 46, 418, 96, 96 } },
        { "Punch", { 230, 452, 83, 83 } }, { "Clip", { 352, 452, 83, 83 } },   { "Mix", { 475, 452, 83, 83 } },
        { "Output", { 597, 452, 83, 83 } }
    };

    for (const auto& [name, bounds] : knobs)
        EXPECT_EQ (knob (name).getBounds(), bounds) << name;

    for (const auto& [text, y] : { std::pair { "HIGH", 124 },
                                   { "FULL", 152 },
                                   { "LOW", 181 },
                                   { "TIGHT", 245 },
                                   { "PUNCH", 274 },
                                   { "SMOOTH", 303 } })
        EXPECT_EQ (button (text).getBounds(), Bounds (773, y, 143, 23)) << text;

    // In the editor this button's centre is about (846, 95), as the panel starts 56 pixels down.
    // Tests that click at fixed positions depend on it.
    EXPECT_EQ (button ("Power").getBounds(), Bounds (827, 20, 39, 39));
    // Shares the knob's centre line: 37 + 57 and 45 + 49 are both 94.
    EXPECT_EQ (labelOf ("Attack").getBounds(), Bounds (37, 211, 114, 20));
}

TEST_F (EditorWindow, ReopensAtTheSizeThatTheUserDraggedItTo)
{
    // 967 - 192 = 775 and 624 - 124 = 500, which keeps the shape.
    user::drag (find<juce::ResizableCornerComponent> (*editor), { -192, -124 });
    EXPECT_EQ (editor->getLocalBounds(), Bounds (775, 500));

    // A size that only a host can force is laid out, but not remembered.
    editor->setSize (400, 258);
    openEditor();
    EXPECT_EQ (editor->getLocalBounds(), Bounds (775, 500));
}

TEST_F (EditorWindow, HoldsARememberedSizeWithinTheLimits)
{
    processor.rememberWindowSize (2000.0f, 400.0f);
    openEditor();
    // Each side is limited by itself: the width comes down to 1560, while 400 is allowed and
    // stays, even though the shape is lost.
    EXPECT_EQ (editor->getLocalBounds(), Bounds (1560, 400));

    // No int can hold these values, so the limits have to be applied before any conversion to
    // whole pixels.
    processor.rememberWindowSize (-1.0e30f, 1.0e30f);
    openEditor();
    EXPECT_EQ (editor->getLocalBounds(), Bounds (500, 1006));
}
} // namespace brindle::test
