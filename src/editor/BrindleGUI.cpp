/*
 * Sets up the panel's controls, turns the user's gestures into undo transactions and polls the
 * processor for what to show. Knobs write through their slider attachments, between the
 * transaction that a drag's start begins and the commit at its end. Buttons write through
 * setAsUndoStep() and do not light themselves: the focus and mode highlights come from the timer,
 * the power state from its attachment. The destructor has to undo part of this wiring before the
 * members go.
 */
#include "editor/BrindleGUI.h"

#include "editor/Emblem.h"

namespace brindle
{
namespace
{
// About 30 polls a second.
constexpr int pollIntervalMs = 33;

// Returns null if the text does not parse, so the emblem member can be null.
std::unique_ptr<juce::Drawable> createEmblem()
{
    // The colour is swapped in the text before it is parsed, whatever the case of its hex digits.
    const auto svg = juce::parseXML (juce::String (emblemSvg).replace ("#27374D", "#A4B8C9", true));
    return svg != nullptr ? juce::Drawable::createFromSVG (*svg) : nullptr;
}

// An index outside 0 to 2 leaves all three buttons off. No notification is sent, so a poll never
// counts as a click.
void showSelection (const std::array<juce::TextButton*, 3>& buttons, int selectedIndex)
{
    for (int index = 0; auto* button : buttons)
        button->setToggleState (index++ == selectedIndex, juce::dontSendNotification);
}
} // namespace

BrindleGUI::BrindleGUI (BrindleAudioProcessor& processor) : audioProcessor (processor), emblem (createEmblem())
{
    setOpaque (true);

    for (const auto& control : knobControls())
    {
        setupKnob (control.knob, control.name);
        // The attachment gives the knob its parameter's range and present value, and from then on
        // carries changes both ways.
        control.attachment =
            std::make_unique<SliderAttachment> (audioProcessor.parameters, control.parameterId, control.knob);
    }

    // After all the knobs, because each label lies over the lower edge of one.
    for (const auto& control : knobControls())
        setupValueLabel (control.label,
                         [this, &knob = control.knob] (const juce::String& text) { onValueLabelEdited (knob, text); });

    setupChoiceButton (lowButton, "LOW", [this] { onFocusButtonClicked (Focus::low); });
    setupChoiceButton (fullButton, "FULL", [this] { onFocusButtonClicked (Focus::full); });
    setupChoiceButton (highButton, "HIGH", [this] { onFocusButtonClicked (Focus::high); });
    setupChoiceButton (tightButton, "TIGHT", [this] { onModeButtonClicked (Mode::tight); });
    setupChoiceButton (punchButton, "PUNCH", [this] { onModeButtonClicked (Mode::punch); });
    setupChoiceButton (smoothButton, "SMOOTH", [this] { onModeButtonClicked (Mode::smooth); });

    addAndMakeVisible (powerButton);
    powerButton.onClick = [this] { onPowerButtonClicked(); };

    // Not a ButtonAttachment: that reports each change of the parameter as a click, which would flip it back.
    powerAttachment = std::make_unique<juce::ParameterAttachment> (
        *audioProcessor.parameters.getParameter (ParameterIds::power),
        [this] (float value) { powerButton.setToggleState (value >= 0.5f, juce::dontSendNotification); });
    // Without this the button would look switched off until the parameter first changed.
    powerAttachment->sendInitialUpdate();

    // The first tick comes only after the interval, so the labels get their texts and visibility
    // here.
    refreshValueTexts();
    updateValueLabelVisibility();
    startTimer (pollIntervalMs);
}

// Ends any unfinished drag while knobs, attachments and panel are all still whole, then takes the
// callbacks and looks off the controls.
BrindleGUI::~BrindleGUI()
{
    for (const auto& control : knobControls())
    {
        // A knob would end its drag only as it dies, after its attachment and half of the panel.
        if (control.knob.getThumbBeingDragged() >= 0)
        {
            // Closes the gesture that the attachment opened when the drag began. The call after it
            // commits the undo transaction of the same drag.
            audioProcessor.parameters.getParameter (control.parameterId)->endChangeGesture();
            onKnobDragEnded();
        }

        // The dying knob still reports the end of its drag, which would commit a second time from
        // a half-destroyed panel.
        control.knob.onDragEnd = nullptr;
        control.knob.setLookAndFeel (nullptr);
    }

    for (const auto& buttons : { focusButtons(), modeButtons() })
        for (auto* button : buttons)
            button->setLookAndFeel (nullptr);
}

// Built anew on each call from references to members, so even a const row can set its attachment.
// A new knob needs a row here and a higher numKnobs, and the order of the rows is also that of
// knobAreas.
std::array<BrindleGUI::KnobControl, BrindleGUI::numKnobs> BrindleGUI::knobControls()
{
    using namespace ParameterIds;

    return { { { attack, "Attack", attackKnob, attackValueLabel, attackAttachment },
               { sustain, "Sustain", sustainKnob, sustainValueLabel, sustainAttachment },
               { sensitivity, "Sensitivity", sensitivityKnob, sensitivityValueLabel, sensitivityAttachment },
               { punch, "Punch", punchKnob, punchValueLabel, punchAttachment },
               { clip, "Clip", clipKnob, clipValueLabel, clipAttachment },
               { mix, "Mix", mixKnob, mixValueLabel, mixAttachment },
               { output, "Output", outputKnob, outputValueLabel, outputAttachment } } };
}

void BrindleGUI::setupKnob (juce::Slider& knob, const juce::String& name)
{
    knob.setName (name);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    knob.setLookAndFeel (&knobLookAndFeel);

    // JUCE reports a turn of the wheel and a double-click as drags too.
    knob.onDragStart = [this] { onKnobDragStarted(); };
    knob.onDragEnd = [this] { onKnobDragEnded(); };

    addAndMakeVisible (knob);
}

void BrindleGUI::setupChoiceButton (juce::TextButton& button, const juce::String& text, std::function<void()> onClick)
{
    button.setButtonText (text);
    // A click leaves the toggle state alone. The button lights when a poll reads the new index
    // back from the processor.
    button.setClickingTogglesState (false);
    button.setLookAndFeel (&toggleLookAndFeel);
    button.onClick = std::move (onClick);
    addAndMakeVisible (button);
}

//==============================================================================
void BrindleGUI::onKnobDragStarted()
{
    audioProcessor.beginUndoTransaction ("Edit Brindle");
}

void BrindleGUI::onKnobDragEnded()
{
    audioProcessor.commitUndoTransaction();
}

void BrindleGUI::onFocusButtonClicked (int index)
{
    // A click on the choice that is already active would otherwise add an undo step that changes
    // nothing.
    if (index != audioProcessor.getFocusIndex())
        setAsUndoStep (ParameterIds::focus, (float) index, "Change Focus");
}

void BrindleGUI::onModeButtonClicked (int index)
{
    if (index != audioProcessor.getModeIndex())
        setAsUndoStep (ParameterIds::mode, (float) index, "Change Mode");
}

void BrindleGUI::onPowerButtonClicked()
{
    // The new state is the opposite of the processor's, not of the button's. From on, 0.0f is
    // written, and the attachment's callback then finds 0.0f below 0.5f and turns the button off.
    setAsUndoStep (ParameterIds::power, audioProcessor.isPowerOn() ? 0.0f : 1.0f, "Toggle Brindle");
}

// The change has to fall between begin and commit to become a step of its own.
void BrindleGUI::setAsUndoStep (const char* parameterId, float value, const juce::String& transactionName)
{
    audioProcessor.beginUndoTransaction (transactionName);
    audioProcessor.setParameterValue (parameterId, value);
    audioProcessor.commitUndoTransaction();
}

//==============================================================================
void BrindleGUI::timerCallback()
{
    showSelection (focusButtons(), audioProcessor.getFocusIndex());
    showSelection (modeButtons(), audioProcessor.getModeIndex());
    refreshValueTexts();
    updateValueLabelVisibility();

    // The whole panel is repainted, because knobs and buttons in every part of it take their
    // colours from the power state.
    if (lastPowerOn.changeTo (audioProcessor.isPowerOn()))
        repaint();

    // Rounded outwards, so that edges between pixels are repainted too: a span from 10.4 to 50.2
    // becomes 10 to 51.
    if (lastDisplaySnapshot.changeTo (takeDisplaySnapshot()))
        repaint (displayArea.getSmallestIntegerContainer());

    // By reference, because each meter keeps its own record of what it last showed.
    for (auto& meter : meters)
        repaintMeterIfChanged (meter);
}
} // namespace brindle
