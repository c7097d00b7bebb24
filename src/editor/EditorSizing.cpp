/*
 * Works out which sizes the editor may take on a display, without keeping any state.
 * computeSizeLimits() turns the product's settings and a display area into limits, from which
 * computeDefaultSize() derives an opening size and within which clampRememberedSize() holds a
 * stored one. The aspect ratio is width divided by height. Lengths derived from it are rounded and
 * kept to at least one pixel, so that later divisions and clamps stay valid.
 */
#include "editor/EditorSizing.h"

#include "drawing/Drawing.h"

namespace brindle
{
namespace
{
int atLeastOnePixel (double length)
{
    return std::max (1, nearestPixel (length));
}

double getAspectRatio (const ProductConfig& config)
{
    // The floor keeps a ratio of zero or less from causing a division by zero or a negative
    // height.
    return std::max ((double) config.aspectRatio, 0.1);
}

/** The size for a width within the limits or, if that is higher than the display, the size for the display's height. */
juce::Rectangle<int> sizeForWidth (int wantedWidth, const SizeLimits& limits, int displayHeight, int widest)
{
    // With a ratio of 1.5, a width of 1200 gives a height of 800.
    const auto width = std::clamp (wantedWidth, limits.minWidth, limits.maxWidth);
    const auto height = atLeastOnePixel (width / limits.aspectRatio);

    if (height <= displayHeight)
        return { width, height };

    // The display's height goes before the minimum width. With a minimum of 900 and a ratio of
    // 1.5, a display 500 pixels high gives 750 by 500.
    return { std::max (1, std::min (nearestPixel (displayHeight * limits.aspectRatio), widest)), displayHeight };
}

/** Takes a scaled size back as far as the limits and the display's height need. */
juce::Rectangle<int> fitSizeToDisplay (juce::Rectangle<int> displayArea, const SizeLimits& limits, int width,
                                       int height)
{
    // With limits of 600 to 3000 and a ratio of 1.5, 2400 by 1600 on a display 1000 pixels high
    // shrinks by 0.625 to 1500 by 1000.
    const auto shrink = std::min (1.0, (double) displayArea.getHeight() / height);
    const auto fittedWidth = atLeastOnePixel (shrink * std::clamp (width, limits.minWidth, limits.maxWidth));

    return sizeForWidth (fittedWidth, limits, displayArea.getHeight(), limits.maxWidth);
}
} // namespace

juce::Rectangle<int> findDisplayUserArea (const juce::Array<juce::Displays::Display>& displays,
                                          juce::Rectangle<int> screenBounds)
{
    // Displays::getDisplayForRect() answers with the last display for bounds that touch none, like a new editor's.
    const juce::Displays::Display* best = nullptr;
    // Starting at one means that a display has to share at least one pixel. Between equal shares
    // the later display wins.
    int mostPixels = 1;

    for (const auto& display : displays)
    {
        // Measured against the total area, although the answer is the user area, so a window under
        // a taskbar still counts.
        const auto overlap = display.totalArea.getIntersection (screenBounds);

        if (const auto pixels = overlap.getWidth() * overlap.getHeight(); pixels >= mostPixels)
        {
            best = &display;
            mostPixels = pixels;
        }
    }

    if (best != nullptr)
        return best->userArea;

    // Used only if no display is marked as the main one. Without any displays it stays empty, and
    // computeSizeLimits() then answers with a width of 1.
    juce::Rectangle<int> allDisplays;

    for (const auto& display : displays)
    {
        if (display.isMain)
            return display.userArea;

        allDisplays = allDisplays.getUnion (display.userArea);
    }

    return allDisplays;
}

SizeLimits computeSizeLimits (const ProductConfig& config, juce::Rectangle<int> displayArea)
{
    const auto aspectRatio = getAspectRatio (config);
    // Found before the minimum, which is clamped to it. With settings of 600 to 2000, a display
    // 500 pixels wide makes both limits 500. The display's height plays no part here.
    const auto maxWidth = std::max (1, std::min (displayArea.getWidth(), nearestPixel (config.maxWidth)));
    const auto minWidth = std::clamp (nearestPixel (config.minWidth), 1, maxWidth);

    return { .minWidth = minWidth,
             .minHeight = atLeastOnePixel (minWidth / aspectRatio),
             .maxWidth = maxWidth,
             .maxHeight = atLeastOnePixel (maxWidth / aspectRatio),
             .aspectRatio = aspectRatio };
}

juce::Rectangle<int> computeDefaultSize (const ProductConfig& config, juce::Rectangle<int> displayArea, double scale)
{
    const auto limits = computeSizeLimits (config, displayArea);
    const auto heightFraction = std::clamp (config.heightFraction, 0.1f, 1.0f);
    // On a display 1000 pixels high, a fraction of 0.6 and a ratio of 1.5 give 900 by 600. A scale
    // of 1.5 makes that 1350 by 900, if the limits allow it.
    const auto wantedHeight = atLeastOnePixel ((float) displayArea.getHeight() * heightFraction);
    const auto unscaled = sizeForWidth (atLeastOnePixel (wantedHeight * limits.aspectRatio), limits,
                                        displayArea.getHeight(), displayArea.getWidth());

    return fitSizeToDisplay (displayArea, limits, atLeastOnePixel (unscaled.getWidth() * scale),
                             atLeastOnePixel (unscaled.getHeight() * scale));
}

juce::Rectangle<int> clampRememberedSize (float width, float height, const SizeLimits& limits)
{
    // Clamped before they are rounded, because a project may hold numbers that no int can.
    return { juce::roundToInt (std::clamp (width, (float) limits.minWidth, (float) limits.maxWidth)),
             juce::roundToInt (std::clamp (height, (float) limits.minHeight, (float) limits.maxHeight)) };
}

bool isWorthRemembering (const ProductConfig& config, juce::Rectangle<int> size)
{
    // Taken from the settings and not from SizeLimits, which a narrow display lowers. With a
    // minimum of 600 and a ratio of 1.5, a size has to reach 600 by 400, so 500 by 333 fails.
    const auto minWidth = juce::roundToInt (config.minWidth);
    return size.getWidth() >= minWidth && size.getHeight() >= atLeastOnePixel (minWidth / getAspectRatio (config));
}
} // namespace brindle
