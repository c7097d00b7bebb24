/*
 * Shows knob values as editable text and turns typed text back into knob values. A finished edit
 * leaves the label through the callback given to setupValueLabel(). onValueLabelEdited() then
 * parses the text, clips it to the knob's range and moves the knob within an undo step.
 * formatValueText() writes the text, and refreshValueTexts() puts it into the labels.
 */
#include "editor/BrindleGUI.h"

#include "drawing/Drawing.h"

namespace brindle
{
namespace
{
/** The number in a typed text, 0 if it does not begin with one, or nothing if it is blank or only a unit. */
std::optional<double> parseTypedValue (const juce::String& text)
{
    // Spaces go from the middle too, so "- 3 dB" becomes "-3" and is read as -3.
    const auto number = text.upToFirstOccurrenceOf ("dB", false, false)
                            .upToFirstOccurrenceOf ("%", false, false)
                            .removeCharacters (" \t");

    return number.isEmpty() ? std::nullopt : std::optional (number.getDoubleValue());
}
} // namespace

void BrindleGUI::EditableValueLabel::textWasEdited()
{
    juce::NullCheckedInvocation::invoke (onValueTextEdited, getText());
}

void BrindleGUI::EditableValueLabel::editorShown (juce::TextEditor* textEditor)
{
    Label::editorShown (textEditor);

    // The base class has run by now, but without an editor there is nothing to set up.
    if (textEditor == nullptr)
        return;

    textEditor->setJustification (juce::Justification::centred);
    // The 0 sets no length limit. The letters and the percent sign are allowed because the text to
    // be edited already contains its unit.
    textEditor->setInputRestrictions (0, "-+.0123456789dDBb% ");
    textEditor->selectAll();
}

void BrindleGUI::EditableValueLabel::focusGained (FocusChangeType cause)
{
    Label::focusGained (cause);

    // After a quick tap the window can get the focus back only once the editor is open, and hands it to the label.
    if (auto* textEditor = getCurrentTextEditor())
        textEditor->grabKeyboardFocus();
}

//==============================================================================
void BrindleGUI::setupValueLabel (EditableValueLabel& label, std::function<void (const juce::String&)> onEdited)
{
    label.onValueTextEdited = std::move (onEdited);
    // One click opens the editor. The last argument keeps what was typed when the focus is lost,
    // instead of discarding it.
    label.setEditable (true, true, false);
    label.setJustificationType (juce::Justification::centred);

    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (0xff16161e));
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineWhenEditingColourId, accentColour.withAlpha (0.85f));
    label.setColour (juce::Label::textColourId, accentColour.brighter (0.18f));
    label.setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xfff5f0ff));

    addAndMakeVisible (label);
}

void BrindleGUI::placeValueLabel (EditableValueLabel& label, Area knobBounds)
{
    const auto panelHeight = (float) getHeight();

    label.setFont (boldFont (scaled (0.02f)));
    // The box sticks out by 8% of the knob's width on either side, which keeps it centred: a knob
    // 100 wide at x = 200 gives a box from 192 to 308. It starts slightly above the knob's lower
    // edge.
    label.setBounds (nearestPixels ({ knobBounds.getX() - 0.08f * knobBounds.getWidth(),
                                      knobBounds.getBottom() - 0.01f * panelHeight, 1.16f * knobBounds.getWidth(),
                                      0.035f * panelHeight }));
}

juce::String BrindleGUI::formatValueText (const juce::Slider& knob)
{
    // The knob's name must match its parameter ID but for case, or a decibel value would be shown
    // as a percentage. 5 reads "+5.0 dB" for attack, and 60 reads "60.0%" for a knob not listed
    // here.
    const auto id = knob.getName().toLowerCase();
    const auto value = (float) knob.getValue();
    const juce::String number (value, 1);

    if (id == ParameterIds::attack || id == ParameterIds::sustain || id == ParameterIds::output)
        return (value > 0.0f ? "+" : "") + number + " dB";

    return number + "%";
}

void BrindleGUI::refreshValueTexts()
{
    // A label with an open editor is passed over, so that a moving knob does not disturb the
    // typing.
    for (const auto& control : knobControls())
        if (! control.label.isBeingEdited())
            control.label.setText (formatValueText (control.knob), juce::dontSendNotification);
}

void BrindleGUI::updateValueLabelVisibility()
{
    for (const auto& control : knobControls())
        control.label.setVisible (audioProcessor.isPowerOn());
}

void BrindleGUI::onValueLabelEdited (juce::Slider& knob, const juce::String& text)
{
    // Text without a number falls back to the knob's present value, so it changes nothing.
    const auto value = knob.getRange().clipValue (parseTypedValue (text).value_or (knob.getValue()));

    // An unchanged value opens no undo step.
    if (std::abs (knob.getValue() - value) > 1.0e-9)
    {
        // Synchronously, so that the attachment has written the parameter before the step is closed.
        audioProcessor.beginUndoTransaction ("Edit Brindle Value");
        knob.setValue (value, juce::sendNotificationSync);
        audioProcessor.commitUndoTransaction();
    }

    // Needed even if the knob did not move, as the label still holds the raw text: "7" has to
    // become "7.0%", for example.
    refreshValueTexts();
}
} // namespace brindle
