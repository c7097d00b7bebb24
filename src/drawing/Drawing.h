#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cmath>

/** Small tools for laying out and drawing, shared by the top bar and the editor. */
namespace brindle
{
/** The nearest whole pixel, with halves away from zero. juce::roundToInt() takes halves to even. */
inline int nearestPixel (std::floating_point auto value)
{
    return (int) std::lround (value);
}

/** A rectangle with its position and size each taken to the nearest whole pixel. */
inline juce::Rectangle<int> nearestPixels (juce::Rectangle<float> area)
{
    return { nearestPixel (area.getX()), nearestPixel (area.getY()), nearestPixel (area.getWidth()),
             nearestPixel (area.getHeight()) };
}

/** A rectangle with a fraction of its width taken off each side, and one of its height off top and bottom. */
inline juce::Rectangle<float> reducedByFraction (juce::Rectangle<float> area, float ofWidth, float ofHeight)
{
    return area.reduced (ofWidth * area.getWidth(), ofHeight * area.getHeight());
}

/** A colour with only its alpha byte replaced. */
inline juce::Colour withAlphaByte (juce::Colour colour, juce::uint8 alpha)
{
    return colour.withAlpha (alpha);
}

/** A linear gradient from an area's top left corner to its bottom right corner. */
inline juce::ColourGradient diagonalGradient (juce::Colour topLeft, juce::Colour bottomRight,
                                              juce::Rectangle<float> area)
{
    return { topLeft, area.getTopLeft(), bottomRight, area.getBottomRight(), false };
}

/** A stroke with curved joints and rounded ends. */
inline juce::PathStrokeType roundStroke (float thickness)
{
    return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

/** The default typeface at a height. */
inline juce::Font plainFont (float height)
{
    return juce::FontOptions (height, juce::Font::plain);
}

inline juce::Font boldFont (float height)
{
    return juce::FontOptions (height, juce::Font::bold);
}

/** Draws one line of text, without an ellipsis, into an area taken to whole pixels. */
inline void drawLineOfText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area,
                            juce::Justification justification)
{
    g.drawText (text, nearestPixels (area), justification, false);
}
} // namespace brindle
