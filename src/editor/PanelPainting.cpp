/*
 * Paints the window from back to front: the outer panel, the sub-panels, then the header, display,
 * meters and text on top. The areas come from resized(), and most colours pass through onOrOff(),
 * which asks the processor for its power state at each call. paint() also notes that state in
 * lastPowerOn.
 */
#include "editor/BrindleGUI.h"

#include "drawing/Drawing.h"

namespace brindle
{
using juce::Colour, juce::ColourGradient, juce::Justification;

void BrindleGUI::paint (juce::Graphics& g)
{
    lastPowerOn.notePainted (audioProcessor.isPowerOn());

    paintOuterPanel (g);
    paintSubPanel (g, displayPanelArea, true);
    paintSubPanel (g, knobRowArea, false);
    paintSubPanel (g, rightPanelArea, true);
    paintHeader (g);
    // This and the meters draw over the sub-panels, so the panels must already be there.
    paintTransientDisplay (g);

    for (auto& meter : meters)
        paintMeters (g, meter);

    paintKnobCaptions (g);
    paintColumnTitles (g);
}

Colour BrindleGUI::onOrOff (Colour on, Colour off) const
{
    return audioProcessor.isPowerOn() ? on : off;
}

// Colour's constructor from a number is explicit, so plain ARGB literals need this overload.
Colour BrindleGUI::onOrOff (juce::uint32 on, juce::uint32 off) const
{
    return onOrOff (Colour (on), Colour (off));
}

void BrindleGUI::paintOuterPanel (juce::Graphics& g) const
{
    const auto bounds = getLocalBounds().toFloat();
    const auto panel = reducedByFraction (bounds, 0.01f, 0.02f);
    const auto corner = scaled (0.028f);

    g.setGradientFill (ColourGradient::vertical (Colour (0xff0d101a), Colour (0xff090a12), bounds));
    g.fillAll();

    // The glow is slightly larger than the panel, and the opaque panel painted next covers all but
    // its rim. As the gradient fades downwards, the rim is strongest at the top.
    const auto glow = onOrOff (withAlphaByte (accentColour, 0x24), Colour (0x0d5f5878));
    g.setGradientFill (ColourGradient::vertical (glow, juce::Colours::transparentBlack, panel));
    g.fillRoundedRectangle (panel.expanded (scaled (0.006f), scaled (0.004f)), corner + scaled (0.004f));

    g.setGradientFill (diagonalGradient (Colour (0xff171a28), Colour (0xff0d0e18), panel));
    g.fillRoundedRectangle (panel, corner);

    g.setColour (Colour (0x12ffffff));
    g.drawRoundedRectangle (panel, corner, scaled (0.0012f));

    g.setColour (onOrOff (withAlphaByte (accentColour, 0x33), withAlphaByte (unpoweredColour, 0x14)));
    g.drawRoundedRectangle (panel.reduced (scaled (0.0025f)), corner - scaled (0.002f), scaled (0.0011f));
}

void BrindleGUI::paintSubPanel (juce::Graphics& g, Area area, bool emphasised) const
{
    // The corner radius grows and shrinks with the spacing, which keeps the three outlines
    // parallel round the corners. The outermost line lies outside the area and appears only with
    // the power on.
    const auto corner = scaled (0.024f);
    const auto lineSpacing = scaled (0.003f);

    g.setGradientFill (diagonalGradient (Colour (0xff090c16), Colour (0xff04070f), area));
    g.fillRoundedRectangle (area, corner);

    if (audioProcessor.isPowerOn())
    {
        g.setColour (withAlphaByte (accentColour, emphasised ? 0x1f : 0x14));
        g.drawRoundedRectangle (area.expanded (lineSpacing), corner + lineSpacing, scaled (0.0012f));
    }

    g.setColour (onOrOff (withAlphaByte (accentColour, emphasised ? 0x40 : 0x29),
                          withAlphaByte (unpoweredColour, emphasised ? 0x14 : 0x12)));
    g.drawRoundedRectangle (area, corner, scaled (0.0015f));

    g.setColour (Colour (0x0affffff));
    g.drawRoundedRectangle (area.reduced (lineSpacing), corner - lineSpacing, scaled (0.001f));
}

void BrindleGUI::paintHeader (juce::Graphics& g) const
{
    // The title and subtitle boxes overlap, but both texts hang from the top of their box. The
    // title's font is 0.53 * 0.9, or about 48%, of the header's height, and the subtitle starts at
    // 46%.
    const auto title = headerArea.getProportion (Area (0.0f, 0.0f, 1.0f, 0.9f));
    const auto subtitle = headerArea.getProportion (Area (0.0f, 0.46f, 1.0f, 0.54f));
    // The underline starts at 44.5% and is 11% wide, which centres it. Its height is given in
    // scaled pixels, so it cannot fall below one.
    const auto underline = headerArea.getProportion (Area (0.445f, 0.88f, 0.11f, 0.0f)).withHeight (scaled (0.004f));

    if (audioProcessor.isPowerOn())
    {
        const auto glow = reducedByFraction (title, 0.33f, 0.0f).expanded (scaled (0.015f), scaled (0.006f));

        // The gradient is round and reaches transparency at half the glow's height, so in a wide
        // ellipse the colour fades out before the left and right ends.
        g.setGradientFill (ColourGradient (withAlphaByte (accentColour, 0x2e), glow.getCentre(),
                                           juce::Colours::transparentBlack, glow.getRelativePoint (0.5f, 1.0f), true));
        g.fillEllipse (glow);
    }

    g.setColour (onOrOff (0xe0ffffff, 0xff9898a4));
    g.setFont (boldFont (std::max (1.0f, 0.53f * title.getHeight())));
    drawLineOfText (g, "BRINDLE Q3", title, Justification::centredTop);

    g.setColour (onOrOff (accentColour.brighter (0.16f), Colour (0xff666672)));
    g.setFont (boldFont (std::max (1.0f, 0.5f * subtitle.getHeight())));
    drawLineOfText (g, "TRANSIENT SHAPER", subtitle, Justification::centredTop);

    g.setColour (onOrOff (withAlphaByte (accentColour.brighter (0.2f), 0xd9), Colour (0x735a5a68)));
    g.fillRoundedRectangle (underline, underline.getHeight() / 2.0f);
}

void BrindleGUI::paintKnobCaptions (juce::Graphics& g)
{
    // knobAreas must be in the same order as knobControls(), since the index advances once per
    // control.
    for (size_t i = 0; const auto& control : knobControls())
        paintKnobCaption (g, knobAreas[i++], control.knob.getName().toUpperCase());
}

void BrindleGUI::paintKnobCaption (juce::Graphics& g, Area area, const juce::String& caption) const
{
    const auto panelHeight = (float) getHeight();
    // The position is cut to whole pixels twice: with the area at 120.7 in a panel 520 high, 120 +
    // 5.2 gives 125.
    const auto top = (int) (std::trunc (area.getY()) + 0.01f * panelHeight);

    g.setColour (onOrOff (0xffececf2, 0xff90909c));
    g.setFont (boldFont (scaled (0.0195f)));
    g.drawText (caption, (int) area.getX(), top, (int) area.getWidth(), nearestPixel (0.03f * panelHeight),
                Justification::centred, false);
}

void BrindleGUI::paintColumnTitles (juce::Graphics& g) const
{
    // The title areas are the strips that layoutButtonColumn() cut off above the buttons.
    g.setColour (onOrOff (0xffdcdce4, 0xff8a8a94));
    g.setFont (boldFont (scaled (0.0165f)));
    drawLineOfText (g, "FOCUS", focusTitleArea, Justification::centred);
    drawLineOfText (g, "MODE", modeTitleArea, Justification::centred);
}
} // namespace brindle
