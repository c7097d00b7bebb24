/*
 * Checks the parameters from the outside: what a new instance holds, how a value is limited and
 * rounded on its way to the host, and that a change marks the loaded preset as modified.
 */
#include "tests/support/ProcessorFixture.h"

namespace brindle::test
{
using Parameters = ProcessorFixture;

TEST_F (Parameters, ANewInstanceHasTheDefaultsAndNoPreset)
{
    expectSettings ({});
    EXPECT_TRUE (processor.isPowerOn());
    EXPECT_EQ (processor.getModeIndex(), 1);
    EXPECT_EQ (processor.getFocusIndex(), 1);
    EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Presets");
    EXPECT_FALSE (processor.isCurrentPresetUser());
    EXPECT_FALSE (processor.savedWindowSizeSet);
    EXPECT_FALSE (versionFolder().exists());
}

TEST_F (Parameters, ValuesSnapAndReachTheHostWithoutAGesture)
{
    const HostListener host (processor);

    processor.setParameterValue ("attack", 20.0f);
    processor.setParameterValue ("mix", 33.333f);
    processor.setParameterValue ("no such parameter", 1.0f);

    // 20 is limited to 12 and 33.333 rounds to 33.33. The unknown name changes nothing, so the
    // host hears of two changes.
    expectSettings ({ .attack = 12, .mix = 33.33f });
    EXPECT_EQ (value ("no such parameter"), 0.0f);
    EXPECT_EQ (host.changes, 2);
    EXPECT_EQ (host.gesturesBegun, 0);
}

TEST_F (Parameters, AChangeToAnyOfThemMarksThePresetModified)
{
    for (auto* parameter : processor.getParameters())
    {
        processor.loadFactoryPreset ("Snare Snap");
        ASSERT_EQ (processor.getCurrentPresetDisplayName(), "Snare Snap");

        // No value of Snare Snap is at the low end of its range, so 0 is a real change for each
        // parameter.
        parameter->setValueNotifyingHost (0.0f);
        EXPECT_EQ (processor.getCurrentPresetDisplayName(), "Snare Snap *") << parameter->getName (32);
    }
}
} // namespace brindle::test
