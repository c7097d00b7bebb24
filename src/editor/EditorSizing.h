#pragma once

#include "processor/ProductConfig.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The arithmetic that fits the editor to a display. Sizes are rectangles at the origin. */
namespace brindle
{
/** How far the editor can be resized. */
struct SizeLimits
{
    int minWidth, minHeight, maxWidth, maxHeight;
    double aspectRatio;
};

/** The user area of the display that holds most of the bounds, or of the main display if none holds any. */
juce::Rectangle<int> findDisplayUserArea (const juce::Array<juce::Displays::Display>& displays,
                                          juce::Rectangle<int> screenBounds);

/** The product's limits, lowered where the display is narrower than they are. */
SizeLimits computeSizeLimits (const ProductConfig& config, juce::Rectangle<int> displayArea);

/** The size of an editor that has none remembered, at a scale of the size that suits the display. */
juce::Rectangle<int> computeDefaultSize (const ProductConfig& config, juce::Rectangle<int> displayArea, double scale);

/** A remembered size within the limits. Width and height are held separately, so any shape survives. */
juce::Rectangle<int> clampRememberedSize (float width, float height, const SizeLimits& limits);

/** Whether a size reaches the product's own minimum, whatever the display allows. */
bool isWorthRemembering (const ProductConfig& config, juce::Rectangle<int> size);
} // namespace brindle
