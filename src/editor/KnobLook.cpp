/*
 * Paints a rotary knob as layers, from the ticks at the back to the pointer at the front.
 * drawRotarySlider() works out the geometry and power state once, as a Knob, and hands it to one
 * painter after another. Ticks, track, value arc and pointer all take their angles from angleAt(),
 * so they agree on where a position lies. Lengths are fractions of the diameter, and thin strokes
 * have a lower bound that keeps them visible on a small knob.
 */
#include "editor/BrindleGUI.h"

#include "drawing/Drawing.h"

namespace brindle
{
using juce::Colour, juce::ColourGradient;

namespace
{
/** Everything that one drawing of a knob depends on. */
struct Knob
{
    // A square around the centre, with the diameter as its side.
    juce::Rectangle<float> box;
    juce::Point<float> centre;
    float diameter, trackThickness, position;
    bool on;
};

/** The travel runs clockwise through 270 degrees, from the lower left to the lower right. */
float angleAt (float position)
{
    // Clockwise from the top, position 0 is at 225 degrees, 0.5 at 360 and 1 at 495, which is 135
    // after a full turn. Going on past 360 keeps the angle rising, so an arc never runs backwards.
    return (1.25f + 1.5f * std::clamp (position, 0.0f, 1.0f)) * juce::MathConstants<float>::pi;
}

juce::Path makeArc (const Knob& knob, float toPosition)
{
    // Puts the track between the edge of the cap, at 0.388 of the diameter, and that of the body,
    // at 0.5.
    const auto radius = 0.445f * knob.diameter;

    juce::Path arc;
    arc.addCentredArc (knob.centre.x, knob.centre.y, radius, radius, 0.0f, angleAt (0.0f), angleAt (toPosition), true);
    return arc;
}

void paintTicks (juce::Graphics& g, const Knob& knob)
{
    // Gives 21 ticks, 13.5 degrees apart. Each fifth is a major one, at 0, 5, 10, 15 and 20.
    constexpr int lastTick = 20;
    // Beyond the body's edge at 0.5. A major tick starts at 0.475, so the body, painted later,
    // covers its inner end.
    const auto outerRadius = 0.545f * knob.diameter;

    for (int tick = 0; tick <= lastTick; ++tick)
    {
        const auto isMajor = tick % 5 == 0;
        const auto angle = angleAt ((float) tick / lastTick);
        const auto length = (isMajor ? 0.07f : 0.037f) * knob.diameter;
        const auto alpha = knob.on ? (isMajor ? 0.52f : 0.27f) : (isMajor ? 0.25f : 0.13f);

        g.setColour (Colour (0xffbdbecc).withAlpha (alpha));
        g.drawLine ({ knob.centre.getPointOnCircumference (outerRadius - length, angle),
                      knob.centre.getPointOnCircumference (outerRadius, angle) },
                    std::max (0.85f, (isMajor ? 0.009f : 0.006f) * knob.diameter));
    }
}

void paintBody (juce::Graphics& g, const Knob& knob)
{
    // The shadow lies slightly lower than the body, which then hides all but its lower rim.
    g.setColour (Colour (0x91000000));
    g.fillEllipse (knob.box.translated (0.0f, 0.02f * knob.diameter));

    g.setGradientFill (ColourGradient::vertical (Colour (0xff434754), Colour (0xff151720), knob.box));
    g.fillEllipse (knob.box);

    g.setColour (Colour (0xb8696c79));
    g.drawEllipse (knob.box, std::max (0.8f, 0.009f * knob.diameter));

    // The whole travel, in a dark colour. It stays visible wherever paintValueArc() draws nothing.
    g.setColour (Colour (0xff22232f));
    g.strokePath (makeArc (knob, 1.0f), roundStroke (knob.trackThickness));
}

void paintValueArc (juce::Graphics& g, const Knob& knob, Colour accent)
{
    if (! knob.on || knob.position <= 0.0001f)
        return;

    // From the wide, faint glow to the bright core, as multiples of the track's thickness.
    const std::pair<Colour, float> layers[] { { withAlphaByte (accent, 0x21), 2.55f },
                                              { Colour (0xf56e28bc), 1.16f },
                                              { accent, 0.8f },
                                              { Colour (0xebe0adff), 0.37f },
                                              { Colour (0x80ffebff), 0.12f } };
    // On a track 4 pixels thick, the strokes run from 10.2 pixels down to 0.48. At the usual
    // thickness of 0.041 diameters, the glow just fits between the cap and the body's edge.
    const auto arc = makeArc (knob, knob.position);

    for (const auto& [colour, thickness] : layers)
    {
        g.setColour (colour);
        g.strokePath (arc, roundStroke (thickness * knob.trackThickness));
    }
}

void paintCap (juce::Graphics& g, const Knob& knob)
{
    const auto cap = knob.box.reduced (0.112f * knob.diameter);

    g.setGradientFill (ColourGradient::vertical (Colour (0xff313540), Colour (0xff0c0e16), cap));
    g.fillEllipse (cap);

    g.setColour (Colour (0xa35f6372));
    g.drawEllipse (cap, std::max (0.65f, 0.007f * knob.diameter));
}

void paintPointer (juce::Graphics& g, const Knob& knob)
{
    const auto width = std::max (1.3f, 0.022f * knob.diameter);
    const auto length = 0.27f * knob.diameter;
    const auto dot = 0.085f * knob.diameter;

    juce::Path pointer;
    // Built upright around the origin. With a diameter of 100, it reaches from 23.2 pixels above
    // the centre to 3.8 below.
    pointer.addRoundedRectangle (-width / 2.0f, -0.86f * length, width, length, width / 2.0f);

    g.setColour (Colour (knob.on ? 0xfff3edfa : 0xff82838c));
    // Turned first and moved afterwards. The other way round, it would swing about the component's
    // corner.
    g.fillPath (pointer, juce::AffineTransform::rotation (angleAt (knob.position)).translated (knob.centre));

    // Painted last, because its radius of 0.0425 diameters hides the pointer's tail, which ends at
    // 0.038.
    g.setColour (Colour (0xff090a10));
    g.fillEllipse (knob.box.withSizeKeepingCentre (dot, dot));
}
} // namespace

void BrindleGUI::RotaryKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                          float position, float, float, juce::Slider&)
{
    const auto area = juce::Rectangle (x, y, width, height).toFloat();
    // The shorter side keeps the knob round. The ticks reach 0.545 of the diameter, so 0.85 puts
    // them at 0.463 of that side, within the 0.5 available.
    const auto diameter = 0.85f * (float) std::min (width, height);

    // The track's lower bound comes from the panel's scale and so is the same for each knob,
    // whatever its own size.
    const Knob knob { .box = area.withSizeKeepingCentre (diameter, diameter),
                      .centre = area.getCentre(),
                      .diameter = diameter,
                      .trackThickness = std::max (0.041f * diameter, owner.scaled (0.0025f)),
                      .position = position,
                      .on = owner.audioProcessor.isPowerOn() };

    paintTicks (g, knob);
    paintBody (g, knob);
    paintValueArc (g, knob, owner.accentColour);
    paintCap (g, knob);
    paintPointer (g, knob);
}
} // namespace brindle
