/*
 * Lets the user edit the processor's parameters and shows its state, in one component that owns
 * its controls, looks and attachments. Edits travel from a control to a parameter, through an
 * attachment or setAsUndoStep(). State travels back through the attachments and timerCallback(),
 * which asks for repaints. The nested looks and the power button hold a reference to the panel and
 * read its colours, scale or power state as they paint. The order of the members is also their
 * order of construction and, reversed, of destruction, so it cannot be changed freely.
 */
#pragma once

#include "editor/ShownOnScreen.h"
#include "editor/TransientModel.h"
#include "processor/BrindleAudioProcessor.h"

namespace brindle
{
/** The control panel: knobs, choice buttons, power, meters and the transient display. Message thread only.

    Every edit made here is one undo step. The knobs and the power button follow their parameters through
    attachments; everything else is polled. Each private group is defined in the source file that heads it.
*/
class BrindleGUI final : public juce::Component, private juce::Timer
{
public:
    /** The processor must outlive the panel. */
    explicit BrindleGUI (BrindleAudioProcessor& processor);
    ~BrindleGUI() override;

    // The constructor declares the panel opaque, so JUCE draws nothing behind it and this has to
    // fill every pixel.
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Polls the processor, and repaints only what would now look different. */
    void timerCallback() override;

private:
    using Area = juce::Rectangle<float>;
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    //==============================================================================
    // KnobLook.cpp

    class RotaryKnobLookAndFeel final : public juce::LookAndFeel_V4
    {
    public:
        // Receives the panel while that is still being constructed, so it may store the reference
        // but not use it yet.
        explicit RotaryKnobLookAndFeel (const BrindleGUI& panel) : owner (panel) {}

        // The position runs from 0 to 1. The two angles are ignored, because KnobLook.cpp fixes
        // the travel itself.
        void drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position, float startAngle,
                               float endAngle, juce::Slider&) override;

    private:
        const BrindleGUI& owner;
    };

    //==============================================================================
    // ButtonLooks.cpp

    class ToggleButtonLookAndFeel final : public juce::LookAndFeel_V4
    {
    public:
        explicit ToggleButtonLookAndFeel (const BrindleGUI& panel) : owner (panel) {}

        // The colour that JUCE passes is ignored: the look depends on isLit() and on the mouse.
        void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                                   bool highlighted, bool down) override;
        void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down) override;

    private:
        // Needs both the toggle state and the power. With the power off, the selected button loses
        // its lit colours but keeps its bold text.
        bool isLit (const juce::Button& button) const;

        const BrindleGUI& owner;
    };

    // Paints itself, so it needs no look-and-feel and the destructor has none to detach. Its
    // toggle state follows the parameter through powerAttachment.
    class PowerButton final : public juce::Button
    {
    public:
        explicit PowerButton (const BrindleGUI& panel) : Button ("Power"), owner (panel) {}

    private:
        void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

        const BrindleGUI& owner;
    };

    //==============================================================================
    // ValueLabels.cpp

    class EditableValueLabel final : public juce::Label
    {
    public:
        std::function<void (const juce::String&)> onValueTextEdited;

    private:
        void textWasEdited() override;
        void editorShown (juce::TextEditor* textEditor) override;
        void focusGained (FocusChangeType cause) override;
    };

    // The label does not know its knob. The constructor therefore passes a callback that adds the
    // knob to the typed text and hands both to onValueLabelEdited().
    void setupValueLabel (EditableValueLabel& label, std::function<void (const juce::String&)> onEdited);
    void placeValueLabel (EditableValueLabel& label, Area knobBounds);
    static juce::String formatValueText (const juce::Slider& knob);
    // Runs once in the constructor and then on each poll, so it has to stay cheap.
    void refreshValueTexts();
    void updateValueLabelVisibility();
    void onValueLabelEdited (juce::Slider& knob, const juce::String& text);

    //==============================================================================
    // BrindleGUI.cpp

    static constexpr size_t numKnobs = 7;

    // Ties a knob to all that belongs to it, so that setup and teardown can loop over the knobs.
    // The references lead to the panel's own members, so a row must not outlive the panel.
    struct KnobControl
    {
        const char* parameterId;
        const char* name;
        juce::Slider& knob;
        EditableValueLabel& label;
        std::unique_ptr<SliderAttachment>& attachment;
    };

    /** The buttons of a choice parameter, in the order of its indices. */
    using ChoiceButtons = std::array<juce::TextButton*, 3>;

    std::array<KnobControl, numKnobs> knobControls();
    // A poll compares a button's place in this list with getFocusIndex(), so index 1 lights FULL.
    // Another order would light the wrong button.
    ChoiceButtons focusButtons() { return { &lowButton, &fullButton, &highButton }; }
    // The same rule holds for getModeIndex(): index 2 lights SMOOTH.
    ChoiceButtons modeButtons() { return { &tightButton, &punchButton, &smoothButton }; }

    void setupKnob (juce::Slider& knob, const juce::String& name);
    void setupChoiceButton (juce::TextButton& button, const juce::String& text, std::function<void()> onClick);

    // Opens the transaction that onKnobDragEnded() commits, so each start needs its end.
    void onKnobDragStarted();
    // The destructor calls this too, for a knob that is still being dragged.
    void onKnobDragEnded();
    // The index is a value of the parameter and also the button's place in focusButtons().
    void onFocusButtonClicked (int index);
    void onModeButtonClicked (int index);
    void onPowerButtonClicked();
    // The value is the index for a choice, such as 2.0f for the third, and 0.0f or 1.0f for the
    // power.
    void setAsUndoStep (const char* parameterId, float value, const juce::String& transactionName);

    //==============================================================================
    // PanelLayout.cpp

    void layoutLeftColumn();
    void layoutKnobRow();
    void layoutRightPanel();
    static void layoutButtonColumn (Area column, Area& titleArea, const ChoiceButtons& topToBottom);

    /** A fraction of the panel's shorter side, but at least one pixel: for strokes, corners and fonts. */
    float scaled (float fraction) const;

    //==============================================================================
    // PanelPainting.cpp

    void paintOuterPanel (juce::Graphics& g) const;
    void paintSubPanel (juce::Graphics& g, Area area, bool emphasised) const;
    void paintHeader (juce::Graphics& g) const;
    void paintKnobCaptions (juce::Graphics& g);
    void paintKnobCaption (juce::Graphics& g, Area area, const juce::String& caption) const;
    void paintColumnTitles (juce::Graphics& g) const;

    /** One of two colours, by whether the plug-in is switched on. */
    juce::Colour onOrOff (juce::Colour on, juce::Colour off) const;
    juce::Colour onOrOff (juce::uint32 on, juce::uint32 off) const;

    //==============================================================================
    // Meters.cpp

    struct Meter
    {
        // Refers to the panel's own member, so a new layout reaches the meter without being copied
        // here.
        const Area& area;
        const char* label;
        // Says which of the processor's levels to read, so that the same code serves both meters.
        float (BrindleAudioProcessor::*getLevel) (int) const noexcept;
        // A whole number of segments, so a change of level too small to light another one needs no
        // repaint.
        ShownOnScreen<int> litSegments {};
    };

    float readMeterLevel (const Meter& meter) const;
    void repaintMeterIfChanged (Meter& meter);
    void paintMeters (juce::Graphics& g, Meter& meter) const;

    //==============================================================================
    // TransientDisplay.cpp

    class Plot;

    // A finished picture of the display, kept with the area and the settings that it was drawn
    // for.
    struct DisplayCache
    {
        juce::Image image;
        juce::Rectangle<int> area;
        DisplaySnapshot snapshot;
        // Needed because a default snapshot could happen to equal the present settings before
        // anything has been drawn.
        bool valid = false;

        // Compares the settings alone. Whether the area still fits has to be checked separately.
        bool shows (const DisplaySnapshot& settings) const { return valid && snapshot == settings; }
    };

    // Gathers what the display depends on into one value, so that a single comparison decides on a
    // repaint. A new setting that the display draws has to join the snapshot, or a change to it
    // would not show.
    DisplaySnapshot takeDisplaySnapshot() const;
    void paintTransientDisplay (juce::Graphics& g);
    void renderTransientDisplay (juce::Graphics& g, const DisplaySnapshot& settings) const;
    void paintDisplayFrame (juce::Graphics& g, const Plot& plot, bool on) const;
    void paintEmblem (juce::Graphics& g, const Plot& plot) const;
    void paintGrid (juce::Graphics& g, const Plot& plot) const;
    void paintCurves (juce::Graphics& g, const Plot& plot, const DisplaySnapshot& settings) const;
    void paintChips (juce::Graphics& g, const Plot& plot, const DisplaySnapshot& settings) const;
    void paintLegendChip (juce::Graphics& g, Area area, juce::Colour colour, const juce::String& text) const;
    void paintValueChip (juce::Graphics& g, Area area, const juce::String& caption, const juce::String& value,
                         juce::Colour colour) const;
    void paintTimeLabels (juce::Graphics& g, const Plot& plot) const;
    juce::Colour getShapedColour() const;

    //==============================================================================
    BrindleAudioProcessor& audioProcessor;
    // Null if the emblem's text did not parse, so it has to be checked before it is drawn.
    std::unique_ptr<juce::Drawable> emblem;
    DisplayCache displayCache;
    // Decides whether a poll asks for a repaint. The snapshot in displayCache answers another
    // question: whether the kept image can be used again.
    ShownOnScreen<DisplaySnapshot> lastDisplaySnapshot;
    ShownOnScreen<bool> lastPowerOn;

    // Looks, then controls, then attachments: each has to outlive the next.
    RotaryKnobLookAndFeel knobLookAndFeel { *this };
    ToggleButtonLookAndFeel toggleLookAndFeel { *this };

    juce::Slider attackKnob, sustainKnob, sensitivityKnob, punchKnob, clipKnob, mixKnob, outputKnob;
    EditableValueLabel attackValueLabel, sustainValueLabel, sensitivityValueLabel, punchValueLabel, clipValueLabel,
        mixValueLabel, outputValueLabel;
    juce::TextButton lowButton, fullButton, highButton, tightButton, punchButton, smoothButton;
    PowerButton powerButton { *this };

    // Each attachment takes itself off its knob's listeners as it is destroyed, so the knob must
    // still exist then.
    std::unique_ptr<SliderAttachment> attackAttachment, sustainAttachment, sensitivityAttachment, punchAttachment,
        clipAttachment, mixAttachment, outputAttachment;
    std::unique_ptr<juce::ParameterAttachment> powerAttachment;

    Area headerArea, leftColumnArea, displayPanelArea, knobRowArea, rightPanelArea, displayArea;
    std::array<Area, numKnobs> knobAreas; ///< Each knob's cell, with its caption, in the order of knobControls().
    Area inMeterArea, outMeterArea, focusTitleArea, modeTitleArea;

    std::array<Meter, 2> meters { { { inMeterArea, "IN", &BrindleAudioProcessor::getInputLevel },
                                    { outMeterArea, "OUT", &BrindleAudioProcessor::getOutputLevel } } };

    const juce::Colour accentColour { 0xffae60ff };
    const juce::Colour secondAccentColour { 0xff6a92ff };

    /** Takes the place of the accent while the power is off. */
    const juce::Colour unpoweredColour { 0xff585866 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrindleGUI)
};
} // namespace brindle
