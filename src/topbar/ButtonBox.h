#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace brindle
{
/** The outline of the bar's buttons, menus and text fields. */
inline const juce::Colour barOutlineColour { 0xff384452 };

/** Paints the dark box behind a button of the bar or of a dialog. */
inline void paintButtonBox (juce::Graphics& g, const juce::Button& button, bool highlighted, bool down, float opacity)
{
    constexpr auto corner = 5.0f;
    const auto box = button.getLocalBounds().toFloat().reduced (0.5f);

    g.setColour (juce::Colour (down          ? 0xff3b4045
                               : highlighted ? 0xff30363b
                                             : 0xff181e24)
                     .withMultipliedAlpha (opacity));
    g.fillRoundedRectangle (box, corner);

    g.setColour (barOutlineColour.withMultipliedAlpha (opacity));
    g.drawRoundedRectangle (box, corner, 1.0f);
}
} // namespace brindle
