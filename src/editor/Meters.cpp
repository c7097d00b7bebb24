/*
 * Draws a level meter as a column of segments and asks for a repaint only when the number of lit
 * segments changes. MeterLayout turns a meter's area and the window's height into rectangles and a
 * segment count. Painting and the repaint check both build it from those same two values, so they
 * agree on what a level lights. The count last shown is kept in the meter's litSegments, which
 * both of them update.
 */
#include "editor/BrindleGUI.h"

#include "drawing/Drawing.h"

namespace brindle
{
namespace
{
/** A stretch of the meter, from a position up to the next zone's. */
struct Zone
{
    juce::uint32 colour;
    juce::uint8 glowAlpha;
    bool hasHighlight;
};

// Position runs from 0 at the bottom to 1 at the top, and the highest threshold must be tested
// first. With ten segments, index 7 is centred on 0.75 and takes the middle colour, index 8 on
// 0.85 the top one.
Zone zoneAt (float position)
{
    if (position >= 0.82f)
        return { 0xffe2c2ff, 0x42, true };

    if (position >= 0.56f)
        return { 0xffb869ff, 0x2e, false };

    return { 0xff7e48d6, 0x1c, false };
}

float cornerOf (juce::Rectangle<float> segment, float fractionOfHeight)
{
    return std::max (1.0f, fractionOfHeight * segment.getHeight());
}

// getLitArea() uses this too, so a wider glow also widens the repainted area and leaves no stale
// fringe behind.
juce::Rectangle<float> glowAround (juce::Rectangle<float> segment)
{
    return segment.expanded (0.08f * segment.getWidth(), 0.12f * segment.getHeight());
}

void paintUnlitSegment (juce::Graphics& g, juce::Rectangle<float> segment, juce::Colour colour)
{
    g.setColour (withAlphaByte (colour, 0x2e));
    g.fillRoundedRectangle (segment, cornerOf (segment, 0.22f));
}

void paintLitSegment (juce::Graphics& g, juce::Rectangle<float> segment, Zone zone)
{
    g.setColour (withAlphaByte (juce::Colour (zone.colour), zone.glowAlpha));
    g.fillRoundedRectangle (glowAround (segment), cornerOf (segment, 0.28f));

    g.setColour (juce::Colour (zone.colour));
    g.fillRoundedRectangle (segment, cornerOf (segment, 0.22f));

    if (! zone.hasHighlight)
        return;

    const auto bar = reducedByFraction (segment, 0.12f, 0.16f);
    const auto highlight = bar.withHeight (std::max (1.0f, 0.28f * bar.getHeight()));

    g.setColour (juce::Colour (0x5ffff8ff));
    g.fillRoundedRectangle (highlight, cornerOf (highlight, 0.5f));
}

/** Where a meter's pieces lie. */
struct MeterLayout
{
    // The order of the members matters: label cuts its strip off the local copy of area, and body
    // takes what remains. In a 500-pixel panel a segment gets about 14 pixels, so an inner height
    // of 200 gives floor (200 / 14) = 14 segments.
    MeterLayout (juce::Rectangle<float> area, int panelHeight)
        : label (area.removeFromTop (0.11f * area.getHeight())),
          body (reducedByFraction (area, 0.18f, 0.02f)),
          inner (body.reduced (0.11f * std::min (body.getWidth(), body.getHeight()))),
          numSegments (std::max (4.0f, std::floor (inner.getHeight() / (0.028f * (float) panelHeight))))
    {
    }

    /** Counted from the bottom. */
    juce::Rectangle<float> getSegment (int index) const
    {
        const auto gap = 0.012f * inner.getHeight();
        const auto height = std::max (1.0f, (inner.getHeight() - (numSegments - 1.0f) * gap) / numSegments);

        return inner.withHeight (height).withBottomY (inner.getBottom() - (float) index * (height + gap));
    }

    /** All that a change of level can touch. In a tall, narrow window that reaches beyond the body. */
    juce::Rectangle<float> getLitArea() const
    {
        return glowAround (getSegment (0)).getUnion (glowAround (getSegment ((int) numSegments - 1)));
    }

    // A segment lights 0.08 before the level reaches its share of the scale. With ten segments,
    // 0.5 passes 0.42 for the fifth but not 0.52 for the sixth, so five are lit.
    int countLitSegments (float level) const
    {
        int count = 0;

        while ((float) count < numSegments && level >= (float) (count + 1) / numSegments - 0.08f)
            ++count;

        return count;
    }

    const juce::Rectangle<float> label, body, inner;
    const float numSegments;
};
} // namespace

float BrindleGUI::readMeterLevel (const Meter& meter) const
{
    if (! audioProcessor.isPowerOn())
        return 0.0f;

    const auto first = (audioProcessor.*meter.getLevel) (0);
    // With fewer than two input channels only channel 0 counts; otherwise 0.6 and 0.2 read as 0.4.
    const auto isMono = audioProcessor.getTotalNumInputChannels() < 2;

    return isMono ? first : (first + (audioProcessor.*meter.getLevel) (1)) * 0.5f;
}

void BrindleGUI::repaintMeterIfChanged (Meter& meter)
{
    const MeterLayout layout (meter.area, getHeight());

    if (meter.litSegments.changeTo (layout.countLitSegments (readMeterLevel (meter))))
        repaint (layout.getLitArea().getSmallestIntegerContainer());
}

void BrindleGUI::paintMeters (juce::Graphics& g, Meter& meter) const
{
    if (meter.area.isEmpty())
        return;

    const MeterLayout layout (meter.area, getHeight());
    const auto numLit = layout.countLitSegments (readMeterLevel (meter));
    // The level is read afresh here and may differ from the one the check saw. The record is then
    // cleared, so the next repaintMeterIfChanged() repaints the whole lit area.
    meter.litSegments.notePainted (numLit);

    g.setColour (onOrOff (0xffe4e4ec, 0xff868692));
    g.setFont (boldFont (0.62f * layout.label.getHeight()));
    drawLineOfText (g, meter.label, layout.label, juce::Justification::centred);

    const auto corner = 0.18f * layout.body.getWidth();
    g.setGradientFill (diagonalGradient (juce::Colour (0xff121420), juce::Colour (0xff0a0c14), layout.body));
    g.fillRoundedRectangle (layout.body, corner);
    g.setColour (juce::Colour (0x18ffffff));
    g.drawRoundedRectangle (layout.body, corner, scaled (0.0014f));

    for (int index = 0; index < (int) layout.numSegments; ++index)
    {
        const auto zone = zoneAt (((float) index + 0.5f) / layout.numSegments);

        if (index < numLit)
            paintLitSegment (g, layout.getSegment (index), zone);
        else
            paintUnlitSegment (g, layout.getSegment (index), onOrOff (juce::Colour (zone.colour), unpoweredColour));
    }
}
} // namespace brindle
