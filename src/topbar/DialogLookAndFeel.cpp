/*
 * Gives alert windows their colours, fonts, box and buttons. The constructor sets the colours that
 * the base class looks up for texts and text fields, and the overrides paint the rest. Button
 * boxes come from the painter that the top bar also uses. Painting the box moves the buttons too,
 * so their places are worked out again whenever the window is drawn.
 */
#include "topbar/DialogLookAndFeel.h"

#include "drawing/Drawing.h"
#include "topbar/ButtonBox.h"

namespace brindle
{
namespace
{
// Places are shares of the window, so they follow its size. One button leaves 0.33 free on both
// sides. Two buttons leave 0.185 on both sides and a gap of 0.515 - 0.485 = 0.03. Any further
// buttons stay where the window put them.
void placeButtons (juce::AlertWindow& window)
{
    const auto place = [&window] (int index, float left, float width)
    {
        const auto bounds = window.getLocalBounds().toFloat();
        window.getButton (index)->setBounds (
            nearestPixels (bounds.getProportion (juce::Rectangle (left, 0.72f, width, 0.18f))));
    };

    if (window.getNumButtons() == 1)
    {
        place (0, 0.33f, 0.34f);
    }
    else if (window.getNumButtons() >= 2)
    {
        place (0, 0.185f, 0.30f);
        place (1, 0.515f, 0.30f);
    }
}
} // namespace

DialogLookAndFeel::DialogLookAndFeel()
{
    const juce::Colour brightText (0xffeff5ff);

    setColour (juce::AlertWindow::textColourId, juce::Colour (0xdcd2e1eb));
    setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff161c22));
    setColour (juce::TextEditor::textColourId, brightText);
    setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    setColour (juce::TextEditor::outlineColourId, barOutlineColour);
    setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xff4eff24));
    setColour (juce::TextButton::textColourOffId, brightText);
    setColour (juce::TextButton::textColourOnId, brightText);
}

void DialogLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool highlighted, bool down)
{
    paintButtonBox (g, button, highlighted, down, 1.0f);
}

juce::Font DialogLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // The cap takes over at a height of about 18 pixels: 0.9 * 18 = 16.2, which becomes 16.
    return boldFont (std::min (0.9f * (float) buttonHeight, 16.0f));
}

void DialogLookAndFeel::drawAlertBox (juce::Graphics& g, juce::AlertWindow& window,
                                      const juce::Rectangle<int>& textArea, juce::TextLayout& textLayout)
{
    // An alert window lays its buttons out by itself, and this is the only call it makes afterwards.
    placeButtons (window);

    constexpr auto corner = 5.0f;
    const auto bounds = window.getLocalBounds().toFloat();

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff131415), juce::Colour (0xff0e0f10), bounds));
    g.fillRoundedRectangle (bounds, corner);

    g.setColour (juce::Colour (0xffd2e1eb));
    g.drawRoundedRectangle (bounds, corner, 1.0f);

    // The text hangs from a point a tenth of the way down its area and is centred on it: a layout
    // 200 wide around x = 150 starts at 50.
    const auto top = textArea.toFloat().getRelativePoint (0.5f, 0.1f);
    textLayout.draw (g, { top.x - textLayout.getWidth() / 2.0f, top.y, textLayout.getWidth(), textLayout.getHeight() });
}

juce::Font DialogLookAndFeel::getAlertWindowTitleFont()
{
    return boldFont (20.0f);
}

juce::Font DialogLookAndFeel::getAlertWindowMessageFont()
{
    return plainFont (16.0f);
}
} // namespace brindle
