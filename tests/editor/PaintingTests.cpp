/*
 * Checks the transient display's curves as numbers, then the panel's painting as pixels. Some
 * tests take a snapshot of the panel and count colours or differences in fixed areas. Others
 * attach a Screen, which keeps its pixels between paints, and run the panel's timer callback by
 * hand to see which region a tick repaints. Such a test first calls tick() once to get the initial
 * painting out of the way; without that, the first region measured would include it.
 */
#include "tests/support/Audio.h"
#include "tests/support/CallCounter.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Screen.h"

namespace brindle::test
{
using juce::Colour;

TEST (TransientModel, NeutralSettingsLeaveTheHitAsItIs)
{
    const auto curves = computeTransientCurves ({ .sensitivity = 60, .mode = 1 });

    EXPECT_NEAR (curves.dry.front(), 1.56f, 1.0e-5);
    // Pointwise also requires both curves to have the same number of points.
    EXPECT_THAT (curves.shaped, testing::Pointwise (testing::FloatNear (1.0e-6f), curves.dry));
}

TEST (TransientModel, MatchesValuesWorkedOutInDoublePrecision)
{
    const struct
    {
        DisplaySnapshot settings;
        // Points 0, 11 and 44 of the curve. With 44 steps to 100 ms, point 11 lies at 25 ms.
        std::array<float, 3> shapedAt0And25And100Ms;
    } cases[] { { { 5, -2.5f, 60, 30, 25, 100, 1, 1 }, { 1.67770f, 0.73224f, 0.17908f } },
                { { 12, 12, 100, 2, 0, 100, 2, 0 }, { 4.42546f, 1.02958f, 0.20971f } },
                { { -12, -12, 20, 100, 80, 100, 0, 2 }, { 1.06844f, 0.87546f, 0.27923f } } };

    for (const auto& [settings, expected] : cases)
    {
        const auto shaped = computeTransientCurves (settings).shaped;
        EXPECT_THAT ((std::array { shaped[0], shaped[11], shaped[44] }),
                     testing::Pointwise (testing::FloatNear (1.0e-4f), expected));
    }

    // The higher the level, the less of it gets through: going from 2.5 to 3.0 adds only about
    // 0.29.
    EXPECT_NEAR (compressLevel (2.5f), 2.450f, 1.0e-3);
    EXPECT_NEAR (compressLevel (3.0f), 2.742f, 1.0e-3);
}

//==============================================================================
/** The positions are those of the panel at 967 x 568. */
class Painting : public EditorFixture
{
protected:
    static inline const juce::Rectangle<int> display { 182, 88, 546, 326 }, inMeter { 770, 343, 66, 177 };

    /** The colours at the middle of a meter's eight segments, from the bottom up. */
    std::vector<Colour> readMeter (int x)
    {
        // One picture serves all eight segments, so they show the same moment.
        const auto picture = takePicture (panel());
        std::vector<Colour> colours;

        // The segments are 18 pixels apart, so the samples run from y = 506 up to y = 380.
        for (int segment = 0; segment < 8; ++segment)
            colours.push_back (picture.getPixelAt (x, 506 - segment * 18));

        return colours;
    }

    long countLitSegments (int x)
    {
        // The darkest lit colour, 0xff7e48d6, has a blue of 0xd6, so the threshold of 0xc0 lies
        // below all three lit colours.
        return std::ranges::count_if (readMeter (x), [] (Colour colour) { return colour.getBlue() > 0xc0; });
    }

    /** Ends a second of silence with one sample for each channel. */
    void playLevels (const std::vector<float>& decibels)
    {
        const auto numChannels = (int) decibels.size();
        host::activate (processor, numChannels, 48000.0);

        Audio audio (numChannels, 48000);
        audio.clear();

        // Index 47999 is the last sample of the second, so no silence follows the peak that could
        // let a meter fall again. 0 dB gives a sample of 1.0, and -60 dB one of 0.001.
        for (int channel = 0; channel < numChannels; ++channel)
            audio.setSample (channel, 47999, juce::Decibels::decibelsToGain (decibels[(size_t) channel]));

        host::process (processor, audio);
    }

    void playLevel (float decibels, int numChannels) { playLevels (std::vector ((size_t) numChannels, decibels)); }

    /** Runs one tick of the panel's timer, and returns the region that it repainted. */
    juce::RectangleList<int> tick (Screen& screen)
    {
        // Calling the callback directly lets the test choose the moment of the tick, with no
        // waiting for the message loop.
        panel().timerCallback();
        return screen.update();
    }

    /** How many pixels a repaint of everything would change. */
    static int countStalePixels (Screen& screen)
    {
        // Needs a real copy: a juce::Image is a handle to shared pixels, and uncover() repaints
        // them. Afterwards the screen is fully up to date, so the next check starts from a correct
        // picture.
        const auto before = screen.getPixels().createCopy();
        screen.uncover (before.getBounds());

        // JUCE covers the last column of a clip region by 255/256, which can move a colour there by a level or two.
        const auto isStale = [&] (int x, int y)
        {
            const auto a = before.getPixelAt (x, y), b = screen.getPixels().getPixelAt (x, y);
            return std::abs (a.getRed() - b.getRed()) > 2 || std::abs (a.getBlue() - b.getBlue()) > 2;
        };

        return countPixels (before.getBounds(), isStale);
    }

    static int countPurple (const juce::Image& picture, juce::Rectangle<int> area)
    {
        const auto isPurple = [&] (int x, int y)
        {
            const auto colour = picture.getPixelAt (x, y);
            // Greys have equal blue and green and never count. The palest accent, 0xffe2c2ff, only
            // just does: 255 - 194 = 61.
            return colour.getBlue() > colour.getGreen() + 60;
        };

        return countPixels (area, isPurple);
    }

    static constexpr int inMeterX = 803, outMeterX = 886;
};

TEST_F (Painting, MetersLightUpToTheLevelInMonoAsInStereo)
{
    // With no wet signal and the output at -12 dB, the second meter reads exactly 12 dB less than
    // the first. An input of 0 dB lights eight segments and seven.
    apply ({ .mix = 0, .output = -12 });

    for (const auto numChannels : { 1, 2 })
    {
        // -27.6 and -27.0 lie on either side of the point where the fifth segment lights.
        for (const auto& [decibels, in, out] :
             { std::tuple { -58.0f, 0, 0 }, { -27.6f, 4, 3 }, { -27.0f, 5, 3 }, { 0.0f, 8, 7 } })
        {
            playLevel (decibels, numChannels);
            EXPECT_EQ (countLitSegments (inMeterX), in) << decibels << " dB, " << numChannels << " channels";
            EXPECT_EQ (countLitSegments (outMeterX), out) << decibels << " dB, " << numChannels << " channels";
        }
    }

    const Colour low (0xff7e48d6), middle (0xffb869ff), top (0xffe2c2ff);
    // Relies on the loop's last round, which left a stereo signal of 0 dB with every segment lit.
    EXPECT_THAT (readMeter (inMeterX), testing::ElementsAre (low, low, low, low, middle, middle, middle, top));

    // In stereo a meter shows the mean of the two channels.
    playLevels ({ 0.0f, -60.0f });
    // The mean is taken of levels, not of gains. 0 and -60 dB give -30 dB, hence four segments,
    // whereas the mean gain of about 0.5 is -6 dB, and even -12 dB lights seven.
    EXPECT_EQ (countLitSegments (inMeterX), 4);
    EXPECT_EQ (countLitSegments (outMeterX), 3);
}

TEST_F (Painting, PowerOffTakesTheAccentOutOfEverything)
{
    // Fills the meters too, so that their accent colour is among what has to vanish.
    playLevel (0.0f, 2);
    EXPECT_GT (countPurple (takePicture (panel()), panel().getLocalBounds()), 10'000);

    processor.setParameterValue ("power", 0.0f);
    ASSERT_TRUE (runUntil ([this] { return ! labelOf ("Mix").isVisible(); }));
    EXPECT_EQ (countPurple (takePicture (panel()), panel().getLocalBounds()), 0);
}

TEST_F (Painting, AKnobsArcRunsFromTheLowerLeftToItsValue)
{
    const auto arcsLeftAndRight = [this] (float mix)
    {
        processor.setParameterValue ("mix", mix);
        const auto picture = panel().createComponentSnapshot (knob ("Mix").getBounds());
        // The knob is 83 pixels wide. Columns 35 to 47 are left out because at 50% the arc ends at
        // the top centre, where its tip could count for either side.
        return std::pair { countPurple (picture, { 0, 0, 35, 83 }) > 0, countPurple (picture, { 48, 0, 35, 83 }) > 0 };
    };

    EXPECT_EQ (arcsLeftAndRight (0.0f), std::pair (false, false));
    EXPECT_EQ (arcsLeftAndRight (50.0f), std::pair (true, false));
    EXPECT_EQ (arcsLeftAndRight (100.0f), std::pair (true, true));
}

TEST_F (Painting, TheDisplayFollowsEveryParameterButOutput)
{
    const auto takeDisplay = [this] { return panel().createComponentSnapshot (display); };
    const auto before = takeDisplay();

    for (const auto* id : ParameterIds::all)
    {
        apply ({});
        // The result is not needed. The call paints the display with the defaults, so that a
        // cached image from before the change exists and must be replaced.
        takeDisplay();
        // Normalised 0 is the low end of the range, and none of the product's ten parameters has
        // its default there.
        processor.parameters.getParameter (id)->setValueNotifyingHost (0.0f);

        EXPECT_EQ (countDifferences (takeDisplay(), before, before.getBounds()) > 0, juce::String (id) != "output")
            << id;
    }
}

TEST_F (Painting, TheMixAndClipChipsEachShowTheirOwnValue)
{
    const juce::Rectangle mixChip (505, 350, 84, 17), clipChip (595, 350, 84, 17);

    const auto chipsChangedBy = [&] (const char* id)
    {
        const auto before = takePicture (panel());
        // 42 is neither the default mix of 100 nor the default clip of 25, so each call is a real
        // change.
        processor.setParameterValue (id, 42.0f);
        const auto after = takePicture (panel());

        return std::pair { countDifferences (before, after, mixChip) > 0,
                           countDifferences (before, after, clipChip) > 0 };
    };

    EXPECT_EQ (chipsChangedBy ("mix"), std::pair (true, false));
    EXPECT_EQ (chipsChangedBy ("clip"), std::pair (false, true));
}

TEST_F (Painting, TheShapedCurveIsLeftOutAtZeroMix)
{
    // Ends at y = 341, above the chips at 350, so only the curve's own area is searched.
    const juce::Rectangle plot (215, 129, 475, 212);
    EXPECT_GT (countPurple (takePicture (panel()), plot), 500);

    processor.setParameterValue ("mix", 0.0f);
    EXPECT_EQ (countPurple (takePicture (panel()), plot), 0);
}

TEST_F (Painting, InSilenceNothingOfTheWindowIsRepainted)
{
    auto& screen = Screen::attachTo (*editor);
    tick (screen);

    // Here the panel's own timer runs, and its ticks must not ask for any repaint.
    runFor (400);
    EXPECT_EQ (screen.update().getBounds(), juce::Rectangle<int>());
}

TEST_F (Painting, ATickRepaintsOnlyWhatWouldLookDifferent)
{
    apply ({ .mix = 0, .output = -12 });
    playLevel (-27.6f, 2);
    auto& screen = Screen::attachTo (panel());
    tick (screen);

    // The level moves but stays within the same segments, four in and three out, so the picture
    // would be identical.
    playLevel (-28.0f, 2);
    EXPECT_TRUE (tick (screen).isEmpty());

    // One more segment on the way in, and none on the way out.
    playLevel (-27.0f, 2);
    const auto forMeter = tick (screen);
    EXPECT_TRUE (! forMeter.isEmpty() && inMeter.contains (forMeter.getBounds()));

    processor.setParameterValue ("focus", 0.0f);
    auto forFocus = tick (screen);
    // Focus goes from FULL to LOW, which changes both buttons. With them taken out, the remainder
    // must span the display exactly.
    forFocus.subtract (button ("LOW").getBounds());
    forFocus.subtract (button ("FULL").getBounds());
    EXPECT_EQ (forFocus.getBounds(), display);

    processor.setParameterValue ("power", 0.0f);
    EXPECT_TRUE (tick (screen).containsRectangle (panel().getLocalBounds()));

    // With the power off the meters stay dark, so even a full level gives a tick nothing to
    // repaint.
    playLevel (0.0f, 2);
    EXPECT_TRUE (tick (screen).isEmpty());
}

TEST_F (Painting, AChangeReachesTheScreenByTheNextTickWhateverWasPaintedInBetween)
{
    // Each setter goes to a visibly different state for true and back to the starting one for
    // false.
    const std::pair<const char*, std::function<void (bool changed)>> changes[] {
        { "display", [this] (bool changed) { processor.setParameterValue ("mix", changed ? 42.0f : 100.0f); } },
        { "meters", [this] (bool changed) { playLevel (changed ? 0.0f : -60.0f, 2); } },
        { "power", [this] (bool changed) { processor.setParameterValue ("power", changed ? 0.0f : 1.0f); } },
    };

    // In the second shape the glow of a meter's segments reaches furthest.
    for (const auto size : { juce::Point (967, 624), juce::Point (500, 1006) })
    {
        editor->setSize (size.x, size.y);
        auto& screen = Screen::attachTo (panel());
        tick (screen);

        // Each crosses the display and both meters.
        const auto strip = panel().getLocalBounds().getProportion (juce::Rectangle (0.0f, 0.6f, 1.0f, 0.1f));
        const auto otherStrip = strip.translated (0, strip.getHeight());

        for (const auto& [name, set] : changes)
        {
            SCOPED_TRACE (name);

            for (const auto changed : { true, false })
            {
                set (changed);
                // Paints part of the panel in the new state before the timer has seen the change.
                // If painting alone marked the change as shown, the tick would skip the rest and
                // leave it stale.
                screen.uncover (strip);
                tick (screen);
                EXPECT_EQ (countStalePixels (screen), 0);
            }

            // There and back between two ticks, with the last paint showing what the timer last saw.
            set (true);
            screen.uncover (strip);
            set (false);
            // With mix, the first strip was painted at 42 and this one at 100 again. The timer
            // finds the value it saw last, yet the first strip still has to be repainted.
            screen.uncover (otherStrip);
            tick (screen);
            EXPECT_EQ (countStalePixels (screen), 0);
        }
    }
}

TEST_F (Painting, AnUnchangedDisplayIsNotRenderedAgain)
{
    const auto allocationsToPaint = [this]
    {
        callCounts = {};
        // The snapshot allocates an image of its own, so even a cached display costs something.
        // That is why the test compares two counts instead of expecting zero.
        panel().createComponentSnapshot (display);
        return callCounts.allocations;
    };

    // Rendering builds dozens of paths and texts, where drawing the cached image builds none.
    allocationsToPaint();
    // Invalidates the cached image, so the next paint renders and the one after it can reuse the
    // result. The paint before this line absorbs one-off costs that would inflate `rendered`.
    processor.setParameterValue ("attack", 1.0f);
    const auto rendered = allocationsToPaint();
    EXPECT_LT (allocationsToPaint(), rendered / 2);
}
} // namespace brindle::test
