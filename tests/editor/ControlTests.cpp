/*
 * Operates the editor with simulated mouse and keyboard input and checks each action from several
 * sides: the text or button state on screen, the parameter's value, the changes and gestures that
 * the host hears of, and the undo steps left behind. What the editor shows may lag behind the
 * processor, so many checks poll with a time limit instead of reading once. undoAll() serves both
 * as a count of steps and as the way back to the starting values.
 */
#include "tests/support/EditorFixture.h"

namespace brindle::test
{
class Controls : public EditorFixture
{
protected:
    // Leaves the label in editing with the text uncommitted. The caller decides how it ends: with
    // Return, with Escape or by a click elsewhere.
    void typeInto (const char* knobName, const juce::String& text)
    {
        // A different spot first, or this click and the last would make a double-click.
        user::moveTo (panel().getScreenPosition() + juce::Point (300, 30));
        user::click();

        user::click (labelOf (knobName));
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE (labelOf (knobName).isBeingEdited());
        user::type (text);
    }

    bool shows (const char* knobName, const juce::String& text) const
    {
        return runUntil ([&] { return labelOf (knobName).getText() == text; });
    }

    bool isSelected (const char* text) const { return button (text).getToggleState(); }

    // GoogleTest builds a new fixture for each test, so the counts start afresh. The listener is
    // constructed after the base class, which owns the processor it listens to.
    const HostListener host { processor };
};

TEST_F (Controls, EachKnobShowsItsParameterAndADragIsOneStep)
{
    // A drag of 50 pixels covers a fifth of the range. That is 20 for the percentages (60 to 40)
    // and 4.8 for the 24 dB ranges (+5.0 to +0.2).
    const struct
    {
        const char *name, *before, *after;
    } knobs[] { { "Attack", "+5.0 dB", "+0.2 dB" },  { "Sustain", "-2.5 dB", "-7.3 dB" },
                { "Sensitivity", "60.0%", "40.0%" }, { "Punch", "30.0%", "10.0%" },
                { "Clip", "25.0%", "5.0%" },         { "Mix", "100.0%", "80.0%" },
                { "Output", "0.0 dB", "-4.8 dB" } };

    for (const auto& [name, before, after] : knobs)
    {
        EXPECT_EQ (labelOf (name).getText(), before);
        user::drag (knob (name), { 0, 50 });
        EXPECT_TRUE (shows (name, after)) << name;
    }

    expectSettings (
        { .attack = 0.2f, .sustain = -7.3f, .sensitivity = 40, .punch = 10, .clip = 5, .mix = 80, .output = -4.8f });
    EXPECT_EQ (host.gesturesBegun, 7);
    EXPECT_EQ (host.gesturesEnded, 7);
    // A drag sends many values, yet each of the seven has to be taken back by a single undo.
    EXPECT_EQ (undoAll(), 7);
    EXPECT_TRUE (shows ("Attack", "+5.0 dB"));
}

TEST_F (Controls, AWheelTurnAndADoubleClickAreOneStepEachAndAPlainClickNone)
{
    user::click (knob ("Punch"));
    EXPECT_FALSE (processor.canUndo());

    user::turnWheelUp (knob ("Clip"));
    const auto turned = value ("clip");
    EXPECT_GT (turned, 25.0f);

    user::doubleClick (knob ("Clip"));
    expectSettings ({});

    // Undoing the double-click has to return to the value the wheel left, not to the default,
    // which leaves exactly one step for undoAll() to count.
    processor.undo();
    EXPECT_EQ (value ("clip"), turned);
    EXPECT_EQ (undoAll(), 1);
}

TEST_F (Controls, ATypedValueIsReadLenientlyAndIsOneStep)
{
    // Out-of-range numbers are held at the limit: -20 becomes -12. "x1y2%3" gives 12, as letters
    // are skipped and nothing after the unit is read; for the same reason "dB7" holds no value and
    // changes nothing. A lone "-" counts as zero. 5.004 amounts to the 5 that is already set, so
    // it makes no step.
    const struct
    {
        const char *knob, *typed, *shown;
        int steps;
    } cases[] { { "Attack", "6 dB", "+6.0 dB", 1 }, { "Attack", "- 6db", "-6.0 dB", 1 },
                { "Attack", "0.04", "+0.0 dB", 1 }, { "Attack", "5.004", "+5.0 dB", 0 },
                { "Attack", "dB7", "+5.0 dB", 0 },  { "Output", "-20", "-12.0 dB", 1 },
                { "Clip", "150", "100.0%", 1 },     { "Clip", "x1y2%3", "12.0%", 1 },
                { "Clip", " %", "25.0%", 0 },       { "Punch", "-", "0.0%", 1 } };

    for (const auto& [name, typed, shown, steps] : cases)
    {
        SCOPED_TRACE (typed);
        typeInto (name, typed);
        user::pressKey ("Return");

        EXPECT_EQ (labelOf (name).getText(), shown);
        // The parameter's id is the knob's name in lower case. atof stops at the unit, and 0.05 is
        // half of the last digit shown, which lets 0.04 pass as "+0.0 dB".
        EXPECT_NEAR (value (juce::String (name).toLowerCase().toRawUTF8()), std::atof (shown), 0.05);
        // Also restores the default, on which the next case relies: "5.004" makes no step only
        // when Attack is at 5.
        EXPECT_EQ (undoAll(), steps);
    }
}

TEST_F (Controls, TypingSurvivesAutomationAndEndsWithEscapeOrAClickElsewhere)
{
    typeInto ("Attack", "9");
    processor.setParameterValue ("attack", 1.0f);
    processor.setParameterValue ("mix", 50.0f);
    // Mix was set after Attack, so once its label has changed, the editor has had its chance to
    // overwrite the typed text as well.
    ASSERT_TRUE (shows ("Mix", "50.0%"));
    EXPECT_EQ (labelOf ("Attack").getText (true), "9");

    user::pressKey ("Escape");
    EXPECT_TRUE (shows ("Attack", "+1.0 dB"));
    EXPECT_FALSE (processor.canUndo());

    typeInto ("Attack", "9");
    user::click (knob ("Output"));
    expectSettings ({ .attack = 9, .mix = 50 });
}

TEST_F (Controls, EachChoiceIsOneStepUnlessItIsSelectedAlready)
{
    for (const auto& [id, texts] :
         { std::pair { "focus", std::array { "LOW", "FULL", "HIGH" } }, { "mode", { "TIGHT", "PUNCH", "SMOOTH" } } })
    {
        // Both parameters start at index 1, so the first choice, index 0, is already a real
        // change. The second click on each button must do nothing: twelve clicks make six changes.
        for (int index = 0; const auto* text : texts)
        {
            user::click (button (text));
            user::click (button (text));

            EXPECT_EQ (value (id), (float) index++);
            EXPECT_TRUE (runUntil ([this, text] { return isSelected (text); }));
            EXPECT_EQ (std::ranges::count_if (texts, [this] (auto* other) { return isSelected (other); }), 1);
        }
    }

    EXPECT_EQ (host.changes, 6);
    EXPECT_EQ (host.gesturesBegun, 0);
    EXPECT_EQ (undoAll(), 6);
}

TEST_F (Controls, EachClickFlipsPowerOnceAsOneStep)
{
    for (const auto on : { false, true })
    {
        user::click (button ("Power"));

        EXPECT_EQ (processor.isPowerOn(), on);
        EXPECT_EQ (isSelected ("Power"), on);
        EXPECT_TRUE (runUntil ([&] { return labelOf ("Mix").isVisible() == on; }));
    }

    EXPECT_EQ (host.changes, 2);
    EXPECT_EQ (undoAll(), 2);
}

TEST_F (Controls, PowerFollowsAutomationPresetsAndUndoWithoutFightingThem)
{
    const auto expectPower = [this] (bool on)
    {
        deliverEvents();
        EXPECT_EQ (processor.isPowerOn(), on);
        EXPECT_EQ (isSelected ("Power"), on);
    };

    processor.setParameterValue ("power", 0.0f);
    expectPower (false);
    // The preset is the only undo step here, because the automation before it makes none. Undoing
    // it therefore has to bring back the automated "off", not the default "on".
    processor.loadFactoryPreset ("Snare Snap");
    expectPower (true);
    EXPECT_EQ (undoAll(), 1);
    expectPower (false);
    openEditor();
    expectPower (false);
}

TEST_F (Controls, ChangesFromTheHostAreShownButAreNoSteps)
{
    // Runs on another thread, as a host's automation may. The join ensures that all values are set
    // before the first check.
    std::jthread ([this] { apply ({ .power = 0, .mode = 2, .attack = -3, .focus = 0 }); }).join();

    EXPECT_TRUE (shows ("Attack", "-3.0 dB"));
    EXPECT_TRUE (runUntil ([this] { return isSelected ("SMOOTH") && isSelected ("LOW") && ! isSelected ("Power"); }));
    EXPECT_FALSE (processor.isPowerOn());
    EXPECT_FALSE (processor.canUndo());
}

TEST_F (Controls, ClosingTheEditorInMidDragEndsTheGestureAndKeepsTheStep)
{
    user::moveTo (knob ("Mix"));
    user::press();
    user::moveTo (knob ("Mix").getScreenBounds().getCentre().translated (0, 50));
    closeEditor();

    // The button is let go over a new editor, or JUCE would take it to be down for good.
    openEditor();
    user::moveTo (knob ("Mix"));
    user::release();

    expectSettings ({ .mix = 80 });
    EXPECT_EQ (host.gesturesBegun, 1);
    EXPECT_EQ (host.gesturesEnded, 1);

    // A later edit must form a step of its own. Had closing the editor left the drag's step open,
    // the two would merge and undoAll() would return 1.
    edit ("attack", 1.0f);
    EXPECT_EQ (undoAll(), 2);
}
} // namespace brindle::test
