/*
 * Paints the focus, mode and power buttons afresh on each call, from their bounds, toggle state
 * and mouse state. For a choice button JUCE calls drawButtonBackground() and then
 * drawButtonText(), and both ask isLit() which colours to use. The power button needs only its own
 * toggle state. Most lengths are fractions of the button or of the panel, so the buttons scale
 * with the window.
 */
#include "editor/BrindleGUI.h"

#include "drawing/Drawing.h"

namespace brindle
{
using juce::Colour, juce::ColourGradient;

namespace
{
/** A ring that is open at the top, with a stem through the gap. */
juce::Path makePowerGlyph (juce::Rectangle<float> face)
{
    constexpr auto pi = juce::MathConstants<float>::pi;
    const auto centre = face.getCentre();
    const auto radius = 0.22f * face.getWidth();

    juce::Path glyph;
    // JUCE measures these angles clockwise from the top. The arc runs from 43.2 to 316.8 degrees,
    // which leaves a gap of 86.4 degrees centred on the top.
    glyph.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, 0.24f * pi, 1.76f * pi, true);
    // On a face 100 pixels square the ring's radius is 22, and the stem runs from 26 to 6 pixels
    // above the centre.
    glyph.startNewSubPath (centre.x, centre.y - radius - 0.04f * face.getHeight());
    glyph.lineTo (centre.x, centre.y - 0.06f * face.getHeight());
    return glyph;
}
} // namespace

bool BrindleGUI::ToggleButtonLookAndFeel::isLit (const juce::Button& button) const
{
    return button.getToggleState() && owner.audioProcessor.isPowerOn();
}

void BrindleGUI::ToggleButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const Colour&,
                                                                bool highlighted, bool down)
{
    // Half a pixel in, so that a thin outline is not cut off at the component's edge.
    const auto body = button.getLocalBounds().toFloat().reduced (0.5f);
    const auto corner = 0.22f * body.getHeight();
    const auto accent = owner.accentColour;
    const auto lit = isLit (button);
    // A lit button ignores the mouse. On an unlit one, pressed is tested first, because a pressed
    // button is usually highlighted as well.
    const auto base = lit ? accent.darker (0.08f) : Colour (down ? 0xff2b2e39 : highlighted ? 0xff1f232e : 0xff121622);

    g.setGradientFill (ColourGradient::vertical (base.brighter (0.12f), base.darker (0.15f), body));
    g.fillRoundedRectangle (body, corner);

    if (lit)
    {
        // Larger than the body but painted over it, so it tints the body too. What passes the
        // component's bounds is clipped.
        const auto halo = body.expanded (owner.scaled (0.0035f));
        g.setColour (withAlphaByte (accent, 0x29));
        g.fillRoundedRectangle (halo, corner + owner.scaled (0.003f));

        const auto sheen = body.reduced (owner.scaled (0.002f));
        g.setGradientFill (ColourGradient::vertical (withAlphaByte (accent.brighter (0.22f), 0x38),
                                                     withAlphaByte (accent.darker (0.25f), 0x1f), body));
        g.fillRoundedRectangle (sheen, corner);
    }

    // The outline comes last, so that halo and sheen do not tint it.
    g.setColour (lit ? accent : Colour (0x22ffffff));
    g.drawRoundedRectangle (body, corner, owner.scaled (0.0014f));
}

void BrindleGUI::ToggleButtonLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    const auto height = std::max (1.0f, 0.46f * (float) button.getHeight());

    g.setColour (Colour (isLit (button) ? 0xfff5e6ff : 0xffd0d0dc));
    // The weight follows the toggle state alone, so the selection can still be read while the
    // power is off.
    g.setFont (button.getToggleState() ? boldFont (height) : plainFont (height));
    g.drawFittedText (button.getButtonText(), button.getLocalBounds().reduced (4, 0), juce::Justification::centred, 1);
}

//==============================================================================
void BrindleGUI::PowerButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    // Leaves room for the halo, which reaches out by only 0.7 of it: 2.1 of 3 pixels on a button
    // 100 pixels wide and high.
    const auto margin = std::max (1.0f, 0.03f * (float) std::min (getWidth(), getHeight()));
    const auto face = getLocalBounds().toFloat().reduced (margin);
    const auto corner = 0.22f * std::min (face.getWidth(), face.getHeight());
    const auto glyph = makePowerGlyph (face);
    const auto on = getToggleState();

    auto colour = on ? owner.accentColour.brighter (0.14f) : Colour (0xff62626c);

    if (highlighted)
        colour = colour.brighter (0.15f);

    // Added to the highlight's brightening, so a press under the mouse is brighter than either
    // alone.
    if (down)
        colour = colour.brighter (0.22f);

    g.setColour (Colour (0xff12141e));
    g.fillRoundedRectangle (face, corner);

    if (on)
    {
        g.setColour (withAlphaByte (colour, 0x2e));
        g.fillRoundedRectangle (face.expanded (0.7f * margin), corner + 0.5f * margin);

        // A wide, faint stroke under the glyph makes its glow. The narrow stroke at the end draws
        // the same path over it.
        g.setColour (withAlphaByte (colour, 0x33));
        g.strokePath (glyph, roundStroke (0.11f * face.getWidth()));
    }

    g.setColour (colour);
    g.drawRoundedRectangle (face, corner, std::max (1.0f, 0.025f * face.getWidth()));
    g.strokePath (glyph, roundStroke (0.046f * face.getWidth()));
}
} // namespace brindle
