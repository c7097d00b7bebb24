/*
 * Draws a picture of how the current settings reshape a transient, with a dry and a shaped curve
 * over a grid. paintTransientDisplay() takes a snapshot of the settings and renders into a cached
 * image only when the snapshot or the display's area differs from the cached one; otherwise it
 * just draws the image. Rendering gets the settings from that snapshot, so the picture matches the
 * key it is cached under. Plot converts time and level into window coordinates for the grid,
 * curves and labels, while computeTransientCurves() supplies the levels.
 */
#include "editor/BrindleGUI.h"

#include "drawing/Drawing.h"

namespace brindle
{
using juce::Colour, juce::Justification;

namespace
{
const Colour dryColour { 0xfffff0cd };
const Colour clipColour { 0xffffb268 };
const Colour gridColour { 0xffcacfe6 };

using Levels = std::array<float, TransientCurves::numPoints>;
using Points = std::array<juce::Point<float>, TransientCurves::numPoints>;

/** A line that rises from the origin and then runs through the points. */
juce::Path makeCurve (juce::Point<float> origin, const Points& points)
{
    // The first point has the origin's x, so the curve begins with a vertical rise from the base
    // line. The path is left open, so a stroke does not run back along the bottom.
    juce::Path curve;
    curve.startNewSubPath (origin);

    for (const auto point : points)
        curve.lineTo (point);

    return curve;
}

/** The area between the base line and the lower of two curves. */
juce::Path makeSharedArea (juce::Point<float> origin, const Points& dry, const Points& shaped)
{
    Points lower;

    // Y grows downwards, so the larger y is the lower level: of 40 and 60, the point at 60 is
    // kept.
    for (size_t i = 0; i < lower.size(); ++i)
        lower[i] = dry[i].y > shaped[i].y ? dry[i] : shaped[i];

    auto area = makeCurve (origin, lower);
    // Drops from the last point to the base line, so that closing the path runs along the bottom.
    area.lineTo (lower.back().x, origin.y);
    area.closeSubPath();
    return area;
}

/** The areas between two curves, where the shaped one lies above and where it lies below. */
struct GainAreas
{
    juce::Path boost, cut;
};

// Each pair of neighbouring points gives one four-sided slice, sorted by the mean heights of its
// two edges. With dry at 100 and 90 and shaped at 80 and 70, the rise is 95 - 75 = 20, which is a
// boost. A slice in which the curves cross goes wholly to the side with the larger share, and
// slices where they practically coincide are skipped.
GainAreas makeGainAreas (const Points& dry, const Points& shaped)
{
    GainAreas areas;

    for (size_t i = 0; i + 1 < dry.size(); ++i)
    {
        const auto rise = (dry[i].y + dry[i + 1].y) / 2.0f - (shaped[i].y + shaped[i + 1].y) / 2.0f;

        if (std::abs (rise) >= 0.0001f)
            (rise > 0.0f ? areas.boost : areas.cut)
                .addQuadrilateral (dry[i].x, dry[i].y, dry[i + 1].x, dry[i + 1].y, shaped[i + 1].x, shaped[i + 1].y,
                                   shaped[i].x, shaped[i].y);
    }

    return areas;
}

/** With 0 decimal places JUCE does not round: it writes up to six digits, without trailing zeros. */
juce::String percentText (float percent)
{
    return juce::String (percent, 0) + "%";
}
} // namespace

/** Where times and levels lie inside the display. */
class BrindleGUI::Plot
{
public:
    // The base line sits a tenth of the plot's height above its bottom edge, which leaves room
    // below for the time labels.
    explicit Plot (Area display)
        : area (display.getProportion (Area (0.068f, 0.125f, 0.864f, 0.725f))),
          baseLine (area.getBottom() - 0.1f * area.getHeight())
    {
    }

    float xAt (float fractionOfTime) const { return area.getX() + fractionOfTime * area.getWidth(); }
    // Level 0 lands on the base line and plotCeiling on the top edge. compressLevel() levels off
    // at that ceiling, so even a very large level stays inside the plot.
    float yAt (float level) const { return baseLine - compressLevel (level) * (baseLine - area.getY()) / plotCeiling; }
    juce::Point<float> getOrigin() const { return { area.getX(), baseLine }; }

    Points toPoints (const Levels& levels) const
    {
        Points points;

        // Dividing by one less than the number of points puts the first on the left edge and the
        // last on the right edge.
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = { xAt ((float) i / (float) (points.size() - 1)), yAt (levels[i]) };

        return points;
    }

    // baseLine is computed from area, so area must stay declared first.
    const Area area;
    const float baseLine;
};

//==============================================================================
DisplaySnapshot BrindleGUI::takeDisplaySnapshot() const
{
    // This set is the key of the cached picture. A new setting that affects the drawing must be
    // added here and to DisplaySnapshot's comparison, or the old image stays on screen.
    return { .attack = audioProcessor.getParameterValue (ParameterIds::attack),
             .sustain = audioProcessor.getParameterValue (ParameterIds::sustain),
             .sensitivity = audioProcessor.getParameterValue (ParameterIds::sensitivity),
             .punch = audioProcessor.getParameterValue (ParameterIds::punch),
             .clip = audioProcessor.getParameterValue (ParameterIds::clip),
             .mix = audioProcessor.getParameterValue (ParameterIds::mix),
             .focus = audioProcessor.getFocusIndex(),
             .mode = audioProcessor.getModeIndex(),
             .power = audioProcessor.isPowerOn() };
}

void BrindleGUI::paintTransientDisplay (juce::Graphics& g)
{
    const auto area = displayArea.getSmallestIntegerContainer();

    // Returning here also leaves lastDisplaySnapshot alone, as nothing of the display is being
    // painted.
    if (area.isEmpty() || ! g.clipRegionIntersects (area))
        return;

    const auto settings = takeDisplaySnapshot();
    lastDisplaySnapshot.notePainted (settings);

    if (! displayCache.shows (settings) || displayCache.area != area)
    {
        // The image starts out transparent, so the sub-panel behind shows through wherever the
        // rendering leaves it bare.
        displayCache = { juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true), area, settings,
                         true };

        juce::Graphics imageGraphics (displayCache.image);
        // Shifts the origin so that the rendering code can go on using window coordinates,
        // although the image begins at the display's corner.
        imageGraphics.setOrigin (-area.getPosition());
        renderTransientDisplay (imageGraphics, settings);
    }

    // An image is drawn with the opacity of whatever colour was set last.
    g.setOpacity (1.0f);
    g.drawImageAt (displayCache.image, area.getX(), area.getY());
}

// With the power off only the frame is drawn. The order below matters, because the curves cover
// the grid and emblem, and the chips and time labels lie over the curves.
void BrindleGUI::renderTransientDisplay (juce::Graphics& g, const DisplaySnapshot& settings) const
{
    const Plot plot (displayArea);
    paintDisplayFrame (g, plot, settings.power);

    if (! settings.power)
        return;

    paintEmblem (g, plot);
    paintGrid (g, plot);
    paintCurves (g, plot, settings);
    paintChips (g, plot, settings);
    paintTimeLabels (g, plot);
}

Colour BrindleGUI::getShapedColour() const
{
    return accentColour.interpolatedWith (secondAccentColour, 0.2f);
}

//==============================================================================
void BrindleGUI::paintDisplayFrame (juce::Graphics& g, const Plot& plot, bool on) const
{
    // The power state is passed in rather than read through onOrOff(), which asks the processor
    // and could disagree with the snapshot.
    g.setColour (on ? accentColour.withAlpha (0.18f) : Colour (0x0affffff));
    g.drawRoundedRectangle (displayArea, 0.04f * displayArea.getHeight(), scaled (0.0014f));

    const auto plotCorner = 0.06f * plot.area.getHeight();
    g.setGradientFill (diagonalGradient (Colour (0xff080c18), Colour (0xff030710), plot.area));
    g.fillRoundedRectangle (plot.area, plotCorner);
    g.setColour (Colour (0x0cffffff));
    g.drawRoundedRectangle (plot.area, plotCorner, scaled (0.001f));

    g.setColour (Colour (on ? 0xffc8cad6 : 0xff787a84));
    g.setFont (boldFont (scaled (0.014f)));
    drawLineOfText (g, "TRANSIENT RESPONSE", displayArea.getProportion (Area (0.02f, 0.004f, 0.31f, 0.05f)),
                    Justification::centredLeft);
}

void BrindleGUI::paintEmblem (juce::Graphics& g, const Plot& plot) const
{
    if (emblem == nullptr)
        return;

    const auto side = 0.72f * plot.area.getHeight();
    const auto square = plot.area.withSizeKeepingCentre (side, side);
    // The shadow is the same drawing moved down and right by at least a pixel, drawn first and
    // fainter.
    const auto shadow = square.translated (scaled (0.0015f), scaled (0.0015f));

    emblem->drawWithin (g, shadow, juce::RectanglePlacement::centred, 0.016f);
    emblem->drawWithin (g, square, juce::RectanglePlacement::centred, 0.03f);
}

void BrindleGUI::paintGrid (juce::Graphics& g, const Plot& plot) const
{
    const auto left = plot.area.getX();
    const auto top = plot.area.getY();

    // The curves span half a second, so the lines are 62.5 ms apart and the stronger, even ones
    // 125 ms.
    for (int eighth = 0; eighth <= 8; ++eighth)
    {
        g.setColour (withAlphaByte (gridColour, eighth % 2 == 0 ? 0x27 : 0x11));
        g.drawVerticalLine (nearestPixel (plot.xAt ((float) eighth / 8.0f)), top, plot.baseLine);
    }

    // Steps of a half give levels from 0 to 3. The lines go through yAt() as the curves do, so
    // those above its knee move closer together and still read correctly against the curves.
    for (int half = 0; half <= 6; ++half)
    {
        const auto isWhole = half % 2 == 0;
        const auto y = plot.yAt (0.5f * (float) half);

        g.setColour (withAlphaByte (gridColour, half == 0 ? 0x4f : isWhole ? 0x2f : 0x15));
        g.drawHorizontalLine (nearestPixel (y), left, plot.area.getRight());
        g.drawLine (left - scaled (isWhole ? 0.007f : 0.004f), y, left, y, scaled (0.0013f));

        if (! isWhole)
            continue;

        const auto width = displayArea.getWidth();
        const auto labelHeight = std::round (0.042f * displayArea.getHeight());

        g.setColour (Colour (0xffa2a8bc));
        g.setFont (plainFont (scaled (0.0126f)));
        // The box is centred on the line's height and ends 0.8% of the display's width to the left
        // of the plot, clear of the longer tick marks in a display of ordinary proportions.
        drawLineOfText (g, juce::String (half / 2) + "x",
                        { left - 0.061f * width, y - labelHeight / 2.0f, 0.053f * width, labelHeight },
                        Justification::centredRight);
    }
}

void BrindleGUI::paintCurves (juce::Graphics& g, const Plot& plot, const DisplaySnapshot& settings) const
{
    const auto curves = computeTransientCurves (settings);
    const auto dry = plot.toPoints (curves.dry);
    const auto shaped = plot.toPoints (curves.shaped);
    const auto shapedColour = getShapedColour();

    // Everything that the shaper adds to the picture fades with the mix.
    const auto mix = settings.mix * 0.01f;
    // At a mix of 0.1% or less the gain areas and the shaped curve are skipped. The shared area
    // needs no such test, since its opacity is multiplied by the mix.
    const auto isAudible = mix > 0.001f;

    g.setColour (dryColour.interpolatedWith (shapedColour, 0.55f).withAlpha (0.18f * mix));
    g.fillPath (makeSharedArea (plot.getOrigin(), dry, shaped));

    if (isAudible)
    {
        const auto areas = makeGainAreas (dry, shaped);

        g.setColour (dryColour.withAlpha (0.168f * mix));
        g.fillPath (areas.cut);
        g.setColour (shapedColour.withAlpha (0.46f * mix));
        g.fillPath (areas.boost);
    }

    const auto stroke = [&] (const Points& points, Colour colour, float thickness)
    {
        g.setColour (colour);
        g.strokePath (makeCurve (plot.getOrigin(), points), roundStroke (thickness));
    };

    // Each curve is stroked twice, first wide and faint as a halo, then thin and strong on top.
    stroke (dry, withAlphaByte (dryColour, 0x27), scaled (0.008f));
    stroke (dry, withAlphaByte (dryColour, 0xc1), scaled (0.0028f));

    if (isAudible)
    {
        // Punch widens and strengthens the halo of the shaped curve. In punch mode a setting of 90
        // gives 1.035, which is capped at 1; in the other modes it gives 0.9.
        const auto emphasis = std::min (settings.punch * 0.01f * (settings.mode == Mode::punch ? 1.15f : 1.0f), 1.0f);
        const auto thickness = scaled (0.0032f);

        stroke (shaped, shapedColour.withAlpha ((0.22f * emphasis + 0.2f) * mix),
                scaled (0.01f) * emphasis + thickness);
        stroke (shaped, shapedColour.brighter (0.22f).withAlpha (0.94f * mix), thickness);
    }
}

void BrindleGUI::paintChips (juce::Graphics& g, const Plot& plot, const DisplaySnapshot& settings) const
{
    paintLegendChip (g, displayArea.getProportion (Area (0.4f, 0.0f, 0.181f, 0.09f)), getShapedColour(), "SHAPED");
    paintLegendChip (g, displayArea.getProportion (Area (0.599f, 0.0f, 0.181f, 0.09f)), dryColour, "DRY");

    const auto w = displayArea.getWidth();
    const auto h = displayArea.getHeight();
    // This box starts at the plot's right edge and is only a template. Moved left by 34% and 17.5%
    // of the width, the two chips end 18.5% and 2% before that edge, with 1% between them.
    const Area chip (plot.area.getRight(), plot.baseLine + 0.026f * h, 0.155f * w, 0.055f * h);

    paintValueChip (g, chip.translated (-0.34f * w, 0.0f), "MIX", percentText (settings.mix), getShapedColour());
    paintValueChip (g, chip.translated (-0.175f * w, 0.0f), "CLIP", percentText (settings.clip), clipColour);
}

void BrindleGUI::paintLegendChip (juce::Graphics& g, Area area, Colour colour, const juce::String& text) const
{
    const auto h = area.getHeight();
    // Cutting off the swatch's box leaves the rest of the area for the text. The swatch is sized
    // by the chip's height, so it keeps its shape when the chip gets wider.
    const auto swatchBox = area.removeFromLeft (0.22f * area.getWidth());
    const auto swatch = swatchBox.withSizeKeepingCentre (0.8f * h, 0.2f * h);

    g.setColour (withAlphaByte (colour, 0x4c));
    g.fillRoundedRectangle (swatch.expanded (scaled (0.0035f), scaled (0.0015f)), 0.11f * h);
    g.setColour (colour);
    g.fillRoundedRectangle (swatch, 0.1f * h);

    // The factor is on the position in the panel, so the gap widens from one chip to the next.
    g.setColour (Colour (0xffdadce8));
    g.setFont (boldFont (scaled (0.0135f)));
    drawLineOfText (g, text, area.withX (1.02f * area.getX()), Justification::centredLeft);
}

void BrindleGUI::paintValueChip (juce::Graphics& g, Area area, const juce::String& caption, const juce::String& value,
                                 Colour colour) const
{
    const auto h = area.getHeight();

    g.setGradientFill (diagonalGradient (Colour (0xff121622), Colour (0xff0a0c16), area));
    g.fillRoundedRectangle (area, 0.28f * h);
    g.setColour (withAlphaByte (colour, 0x57));
    g.drawRoundedRectangle (area, 0.28f * h, scaled (0.0012f));

    auto valueArea = reducedByFraction (area, 0.035f, 0.06f);
    // The caption takes the left 46%, and the divider is drawn where the remaining value area
    // begins, over the middle 60% of the chip's height.
    const auto captionArea = valueArea.removeFromLeft (0.46f * valueArea.getWidth());

    g.setColour (Colour (0x14ffffff));
    g.drawVerticalLine (nearestPixel (valueArea.getX()), area.getY() + 0.2f * h, area.getBottom() - 0.2f * h);

    g.setColour (Colour (0xff969aac));
    g.setFont (boldFont (scaled (0.0135f)));
    drawLineOfText (g, caption, captionArea, Justification::centred);

    g.setColour (colour.brighter (0.1f));
    g.setFont (boldFont (scaled (0.0155f)));
    drawLineOfText (g, value, valueArea, Justification::centred);
}

// The texts are fixed, so they must change together with lengthSeconds in the model. Each box
// sticks out a little past its end of the plot: the first starts a tenth of its width before the
// left edge, the second ends a fifth beyond the right one.
void BrindleGUI::paintTimeLabels (juce::Graphics& g, const Plot& plot) const
{
    const auto width = std::round (0.12f * displayArea.getWidth());
    const Area box (0.0f, plot.baseLine + 0.01f * displayArea.getHeight(), width, 0.055f * displayArea.getHeight());

    g.setColour (Colour (0xff80879c));
    g.setFont (plainFont (scaled (0.0118f)));
    drawLineOfText (g, "0 ms", box.withX (plot.area.getX() - 0.1f * width), Justification::centredLeft);
    drawLineOfText (g, "500 ms", box.withX (plot.area.getRight() - 0.8f * width), Justification::centredRight);
}
} // namespace brindle
