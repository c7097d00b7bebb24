#include "tests/support/Audio.h"
#include "tests/support/CallCounter.h"
#include "tests/support/EditorFixture.h"

namespace brindle::test
{
using juce::Colour;

TEST (TransientModel, NeutralSettingsLeaveTheHitAsItIs)
{
    const auto curves = computeTransientCurves ({ .sensitivity = 60, .mode = 1 });

    EXPECT_NEAR (curves.dry.front(), 1.56f, 1.0e-5);
    EXPECT_THAT (curves.shaped, testing::Pointwise (testing::FloatNear (1.0e-6f), curves.dry));
}

TEST (TransientModel, MatchesValuesWorkedOutInDoublePrecision)
{
    const struct
    {
        DisplaySnapshot settings;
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

    EXPECT_NEAR (compressLevel (2.5f), 2.450f, 1.0e-3);
    EXPECT_NEAR (compressLevel (3.0f), 2.742f, 1.0e-3);
}

//==============================================================================
/** The positions are those of the panel at 967 x 568. */
class Painting : public EditorFixture
{
protected:
    static inline const juce::Rectangle<int> display { 182, 88, 546, 326 }, rightPanel { 751, 72, 187, 477 };

    /** The colours at the middle of a meter's eight segments, from the bottom up. */
    std::vector<Colour> readMeter (int x)
    {
        const auto picture = takePicture (panel());
        std::vector<Colour> colours;

        for (int segment = 0; segment < 8; ++segment)
            colours.push_back (picture.getPixelAt (x, 506 - segment * 18));

        return colours;
    }

    long countLitSegments (int x)
    {
        return std::ranges::count_if (readMeter (x), [] (Colour colour) { return colour.getBlue() > 0xc0; });
    }

    void playLevel (float decibels, int numChannels)
    {
        host::activate (processor, numChannels, 48000.0);

        Audio audio (numChannels, 48000);
        audio.clear();

        for (int channel = 0; channel < numChannels; ++channel)
            audio.setSample (channel, 47999, juce::Decibels::decibelsToGain (decibels));

        host::process (processor, audio);
    }

    static int countPurple (const juce::Image& picture, juce::Rectangle<int> area)
    {
        const auto isPurple = [&] (int x, int y)
        {
            const auto colour = picture.getPixelAt (x, y);
            return colour.getBlue() > colour.getGreen() + 60;
        };

        return countPixels (area, isPurple);
    }

    static constexpr int inMeterX = 803, outMeterX = 886;
};

TEST_F (Painting, MetersLightUpToTheLevelInMonoAsInStereo)
{
    apply ({ .mix = 0, .output = -12 });

    for (const auto numChannels : { 1, 2 })
    {
        for (const auto& [decibels, in, out] :
             { std::tuple { -58.0f, 0, 0 }, { -27.6f, 4, 3 }, { -27.0f, 5, 3 }, { 0.0f, 8, 7 } })
        {
            playLevel (decibels, numChannels);
            EXPECT_EQ (countLitSegments (inMeterX), in) << decibels << " dB, " << numChannels << " channels";
            EXPECT_EQ (countLitSegments (outMeterX), out) << decibels << " dB, " << numChannels << " channels";
        }
    }

    const Colour low (0xff7e48d6), middle (0xffb869ff), top (0xffe2c2ff);
    EXPECT_THAT (readMeter (inMeterX), testing::ElementsAre (low, low, low, low, middle, middle, middle, top));
}

TEST_F (Painting, PowerOffTakesTheAccentOutOfEverything)
{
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
        takeDisplay();
        processor.parameters.getParameter (id)->setValueNotifyingHost (0.0f);

        EXPECT_EQ (countDifferences (takeDisplay(), before, before.getBounds()) > 0, juce::String (id) != "output")
            << id;
    }
}

TEST_F (Painting, TheShapedCurveIsLeftOutAtZeroMix)
{
    const juce::Rectangle plot (215, 129, 475, 212);
    EXPECT_GT (countPurple (takePicture (panel()), plot), 500);

    processor.setParameterValue ("mix", 0.0f);
    EXPECT_EQ (countPurple (takePicture (panel()), plot), 0);
}

TEST_F (Painting, ATickRepaintsOnlyWhatCanHaveChanged)
{
    /** Sits where a component's cached image would, which is told of every repaint. */
    struct RepaintLog final : juce::CachedComponentImage
    {
        explicit RepaintLog (juce::Component& c) : component (c) {}

        void paint (juce::Graphics& g) override { component.paintEntireComponent (g, false); }
        bool invalidateAll() override { return invalidate (component.getLocalBounds()); }
        void releaseResources() override {}

        bool invalidate (const juce::Rectangle<int>& area) override
        {
            areas.push_back (area);
            return true;
        }

        juce::Component& component;
        std::vector<juce::Rectangle<int>> areas;
    };

    auto* log = new RepaintLog (panel());
    panel().setCachedComponentImage (log);

    const auto repaintsOfThreeTicks = [&]
    {
        log->areas.clear();
        EXPECT_TRUE (runUntil ([&] { return std::ranges::count (log->areas, rightPanel) >= 3; }));
        takePicture (panel());
        return log->areas;
    };

    repaintsOfThreeTicks();
    EXPECT_THAT (repaintsOfThreeTicks(), testing::Each (rightPanel));

    processor.setParameterValue ("attack", 1.0f);
    EXPECT_THAT (repaintsOfThreeTicks(), testing::Contains (display));
    EXPECT_THAT (repaintsOfThreeTicks(), testing::Each (rightPanel));

    processor.setParameterValue ("power", 0.0f);
    EXPECT_THAT (repaintsOfThreeTicks(), testing::Contains (panel().getLocalBounds()).Times (1));
}

TEST_F (Painting, AnUnchangedDisplayIsNotRenderedAgain)
{
    const auto allocationsToPaint = [this]
    {
        callCounts = {};
        panel().createComponentSnapshot (display);
        return callCounts.allocations;
    };

    // Rendering builds dozens of paths and texts, where drawing the cached image builds none.
    allocationsToPaint();
    processor.setParameterValue ("attack", 1.0f);
    const auto rendered = allocationsToPaint();
    EXPECT_LT (allocationsToPaint(), rendered / 2);
}
} // namespace brindle::test
