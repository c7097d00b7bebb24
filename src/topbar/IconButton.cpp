/*
 * Paints the bar's buttons, deciding at each paint what to show. A button with a caption gets a
 * box and its text, and nothing else. Any other button may get a hover highlight and then one
 * icon, where a drawable wins over the built-in gear and arrows. The setters store what the next
 * paint needs and ask for a repaint, so they can be called in any order. The built-in icons are
 * computed from the button's size and fade when it is disabled.
 */
#include "topbar/IconButton.h"

#include "drawing/Drawing.h"
#include "topbar/ButtonBox.h"

namespace brindle
{
namespace
{
const juce::Colour inkColour { 0xffdce6f0 };

// Translucent white that is denser while the button is held: alpha 60 of 255 instead of 40.
juce::Colour highlightColour (bool down)
{
    return juce::Colour (down ? 0x3cffffff : 0x28ffffff);
}

// The shorter side decides, so the square fits for shares up to 1: half of a 60 by 40 area is a 20
// by 20 square around the same centre.
juce::Rectangle<float> centredSquare (juce::Rectangle<float> area, float shareOfShorterSide)
{
    const auto side = shareOfShorterSide * std::min (area.getWidth(), area.getHeight());
    return area.withSizeKeepingCentre (side, side);
}

/** The undo arrow's shaft and head, in a unit square. */
std::array<juce::Path, 2> makeArrowPaths()
{
    // The shaft starts at the lower right, as y grows downwards, and bends up and left to end
    // close to the head.
    juce::Path shaft;
    shaft.startNewSubPath (0.86f, 0.76f);
    shaft.cubicTo (0.88f, 0.54f, 0.77f, 0.34f, 0.55f, 0.30f);
    shaft.cubicTo (0.48f, 0.29f, 0.42f, 0.30f, 0.37f, 0.34f);

    juce::Path head;
    // An open chevron whose tip points left, at x = 0.15.
    head.startNewSubPath (0.36f, 0.15f);
    head.lineTo (0.15f, 0.35f);
    head.lineTo (0.36f, 0.55f);

    return { shaft, head };
}
} // namespace

IconButton::IconButton (const juce::String& name) : Button (name) {}

void IconButton::setText (const juce::String& newText)
{
    // The bar sets its preset caption again at each timer tick, and this keeps an unchanged
    // caption from causing a repaint.
    if (text == newText)
        return;

    text = newText;
    setTitle (text);
    repaint();
}

void IconButton::setDrawable (std::unique_ptr<juce::Drawable> newDrawable)
{
    drawable = std::move (newDrawable);
    repaint();
}

void IconButton::setIconKind (IconKind newKind)
{
    iconKind = newKind;
    repaint();
}

void IconButton::setIconSize (float width, float height)
{
    customIconSize = true;
    iconWidth = width;
    iconHeight = height;
    repaint();
}

// Each axis of a custom size is capped on its own: 30 by 30 in an area of 24 by 40 gives 24 by 30.
// The default share applies only until setIconSize() is called.
juce::Rectangle<float> IconButton::getIconArea (juce::Rectangle<float> available, float defaultShare) const
{
    if (! customIconSize)
        return centredSquare (available, defaultShare);

    return available.withSizeKeepingCentre (std::min (available.getWidth(), iconWidth),
                                            std::min (available.getHeight(), iconHeight));
}

void IconButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    if (text.isNotEmpty())
    {
        paintButtonBox (g, *this, highlighted, down, getOpacity());
        paintText (g);
        return;
    }

    const auto area = reducedByFraction (getLocalBounds().toFloat(), 0.03f, 0.03f);

    // Painted before the icon so that it lies behind it.
    if ((highlighted || down) && isEnabled() && hoverHighlight)
        paintHoverHighlight (g, reducedByFraction (area, 0.08f, 0.08f), down);

    if (drawable != nullptr)
    {
        drawable->drawWithin (g, getIconArea (area, 0.62f), juce::RectanglePlacement::centred, 1.0f);
    }
    else if (iconKind == IconKind::gear)
    {
        paintGear (g, getIconArea (area, 0.64f));
    }
    else if (iconKind != IconKind::none)
    {
        const auto plate = centredSquare (area, 0.86f);
        paintPlate (g, plate, highlighted, down);
        // The outer call makes the area square even if the custom size is not, because
        // paintArrow() scales by the width alone.
        paintArrow (g, centredSquare (getIconArea (plate, 0.57f), 1.0f));
    }
}

void IconButton::paintText (juce::Graphics& g) const
{
    const auto box = getLocalBounds().toFloat().reduced (0.5f);
    const auto font = boldFont (std::max (0.5f * box.getHeight(), 11.0f));
    // The start is rounded to a whole pixel and the text is then drawn left-aligned from there,
    // with 6 pixels kept free on the right. A caption 60 wide in a button 100 wide starts at 20
    // and has 100 - 20 - 6 = 74 to use.
    const auto left = nearestPixel (box.getCentreX() - juce::GlyphArrangement::getStringWidth (font, text) / 2.0f);

    g.setFont (font);
    g.setColour (inkColour.withMultipliedAlpha (getOpacity()));
    g.drawFittedText (text, left, 0, getWidth() - left - 6, getHeight(), juce::Justification::centredLeft, 1);
}

void IconButton::paintHoverHighlight (juce::Graphics& g, juce::Rectangle<float> area, bool down) const
{
    g.setColour (highlightColour (down));
    g.fillEllipse (area);

    g.setColour (juce::Colour (down ? 0x788296af : 0x528296af));
    // The line grows with the button but stays at least one pixel thick: a height of 50 gives 1.5.
    g.drawEllipse (area, std::max (0.03f * (float) getHeight(), 1.0f));
}

// Draws a ring, a filled hub and eight short spokes that cross the ring, 45 degrees apart. The
// ring's radius is 0.42 of the icon's side, so the spokes end at 1.12 * 0.42 = 0.47, just inside
// the icon's edge.
void IconButton::paintGear (juce::Graphics& g, juce::Rectangle<float> icon) const
{
    constexpr int numSpokes = 8;

    const auto ring = centredSquare (icon, 0.84f);
    const auto centre = ring.getCentre();
    const auto radius = ring.getWidth() / 2.0f;

    g.setColour (inkColour.withMultipliedAlpha (getOpacity()));
    g.drawEllipse (ring, 1.6f);
    g.fillEllipse (centredSquare (ring, 0.46f));

    for (int spoke = 0; spoke < numSpokes; ++spoke)
    {
        const auto angle = juce::MathConstants<float>::twoPi * (float) spoke / numSpokes;

        g.drawLine ({ centre.getPointOnCircumference (0.76f * radius, angle),
                      centre.getPointOnCircumference (1.12f * radius, angle) },
                    1.5f);
    }
}

void IconButton::paintPlate (juce::Graphics& g, juce::Rectangle<float> plate, bool highlighted, bool down) const
{
    const auto side = plate.getWidth();
    const auto corner = 0.18f * side;
    const auto thickness = 0.025f * side;

    g.setColour (highlightColour (down).withMultipliedAlpha (getOpacity()));

    // The fill appears under the pointer only, while the outline below is drawn in every state.
    if (highlighted)
        g.fillRoundedRectangle (plate, corner);

    g.drawRoundedRectangle (plate, corner, thickness);

    // A stroke is centred on its path, so moving in by half the thickness puts the rim's outer
    // edge on the plate's edge.
    const auto rim = plate.reduced (thickness / 2.0f);
    g.setColour (juce::Colour (0xff445260).withMultipliedAlpha ((highlighted ? 0.78f : 0.54f) * getOpacity()));
    g.drawRoundedRectangle (rim, corner, thickness);

    // A thin bright line just below the top edge, with 0.13 of the width free on both sides.
    const auto gloss = plate.getProportion (juce::Rectangle (0.13f, 0.045f, 0.74f, 0.018f));
    g.setColour (juce::Colours::white.withAlpha (0.065f * getOpacity()));
    g.fillRoundedRectangle (gloss, gloss.getHeight() / 2.0f);
}

void IconButton::paintArrow (juce::Graphics& g, juce::Rectangle<float> icon) const
{
    const auto side = icon.getWidth();
    // Redo is the undo arrow flipped about the middle of the unit square, so x becomes 1 - x and
    // the tip moves from 0.15 to 0.85. The flip must come before the scaling, while the centre is
    // still at 0.5.
    const auto mirror = iconKind == IconKind::redoArrow ? juce::AffineTransform::scale (-1.0f, 1.0f, 0.5f, 0.5f)
                                                        : juce::AffineTransform();

    const auto strokeArrow = [&] (juce::Colour colour, float drop)
    {
        g.setColour (colour);

        // The transform is applied to the path's points before they are stroked, so the thickness
        // does not scale with it and is given in final pixels.
        for (const auto& path : makeArrowPaths())
            g.strokePath (path, roundStroke (0.095f * side),
                          mirror.scaled (side).translated (icon.getX(), icon.getY() + drop));
    };

    // The shadow goes first and slightly lower, so that the arrow covers most of it.
    strokeArrow (juce::Colours::black.withAlpha (0.3f * getOpacity()), 0.025f * side);
    strokeArrow (inkColour.withMultipliedAlpha (getOpacity()), 0.0f);
}
} // namespace brindle
