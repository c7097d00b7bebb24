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

void paintUnlitSegment (juce::Graphics& g, juce::Rectangle<float> segment, juce::Colour colour)
{
    g.setColour (withAlphaByte (colour, 0x2e));
    g.fillRoundedRectangle (segment, cornerOf (segment, 0.22f));
}

void paintLitSegment (juce::Graphics& g, juce::Rectangle<float> segment, Zone zone)
{
    g.setColour (withAlphaByte (juce::Colour (zone.colour), zone.glowAlpha));
    g.fillRoundedRectangle (segment.expanded (0.08f * segment.getWidth(), 0.12f * segment.getHeight()),
                            cornerOf (segment, 0.28f));

    g.setColour (juce::Colour (zone.colour));
    g.fillRoundedRectangle (segment, cornerOf (segment, 0.22f));

    if (! zone.hasHighlight)
        return;

    const auto bar = reducedByFraction (segment, 0.12f, 0.16f);
    const auto highlight = bar.withHeight (std::max (1.0f, 0.28f * bar.getHeight()));

    g.setColour (juce::Colour (0x5ffff8ff));
    g.fillRoundedRectangle (highlight, cornerOf (highlight, 0.5f));
}
} // namespace

float BrindleGUI::readMeterLevel (float (BrindleAudioProcessor::*getLevel) (int) const noexcept) const
{
    const auto first = (audioProcessor.*getLevel) (0);
    const auto isMono = audioProcessor.getTotalNumInputChannels() < 2;

    return isMono ? first : (first + (audioProcessor.*getLevel) (1)) * 0.5f;
}

void BrindleGUI::paintMeters (juce::Graphics& g, Area area, float level, const juce::String& label) const
{
    if (area.isEmpty())
        return;

    const auto labelArea = area.removeFromTop (0.11f * area.getHeight());
    g.setColour (onOrOff (0xffe4e4ec, 0xff868692));
    g.setFont (boldFont (0.62f * labelArea.getHeight()));
    drawLineOfText (g, label, labelArea, juce::Justification::centred);

    const auto body = reducedByFraction (area, 0.18f, 0.02f);
    const auto corner = 0.18f * body.getWidth();
    g.setGradientFill (diagonalGradient (juce::Colour (0xff121420), juce::Colour (0xff0a0c14), body));
    g.fillRoundedRectangle (body, corner);
    g.setColour (juce::Colour (0x18ffffff));
    g.drawRoundedRectangle (body, corner, scaled (0.0014f));

    const auto inner = body.reduced (0.11f * std::min (body.getWidth(), body.getHeight()));
    const auto count = std::max (4.0f, std::floor (inner.getHeight() / (0.028f * (float) getHeight())));
    const auto gap = 0.012f * inner.getHeight();
    const auto height = std::max (1.0f, (inner.getHeight() - (count - 1.0f) * gap) / count);

    for (int index = 0; index < (int) count; ++index)
    {
        const auto below = (float) index;
        const auto segment = inner.withHeight (height).withBottomY (inner.getBottom() - below * (height + gap));
        const auto zone = zoneAt ((below + 0.5f) / count);

        if (audioProcessor.isPowerOn() && level >= (below + 1.0f) / count - 0.08f)
            paintLitSegment (g, segment, zone);
        else
            paintUnlitSegment (g, segment, onOrOff (juce::Colour (zone.colour), unpoweredColour));
    }
}
} // namespace brindle
