/*
 * Paints JUCE popup menus and measures their rows. The measuring decides how large each item
 * becomes, and the painting later fills the area that JUCE hands back, so both work from the same
 * font height and insets. Those heights are plain fields that setSizesFromBarHeight overwrites, so
 * call it before a menu is measured; until then the defaults in the class apply.
 */
#include "topbar/MenuBarLookAndFeel.h"

#include "drawing/Drawing.h"
#include "topbar/ButtonBox.h"

namespace brindle
{
namespace
{
const juce::Colour tickColour { 0xf0f5faff };
const juce::Colour untickedColour { 0x84b4c2d4 };

// Painting and measuring share these, so a change here moves the text and widens the item
// together. Text starts 4 + 12 = 16 pixels from the item's left edge.
constexpr int rowInset = 4, textInset = 12;

void paintSeparator (juce::Graphics& g, juce::Rectangle<int> area)
{
    const auto line = area.reduced (8, 0);

    g.setColour (juce::Colour (0xff2a333d));
    g.drawHorizontalLine (line.getCentreY(), (float) line.getX(), (float) line.getRight());
}

void paintCheckbox (juce::Graphics& g, juce::Rectangle<int> textArea, bool isTicked)
{
    constexpr auto corner = 4.0f;
    // The text area is two pixels lower than its item. An item of 30 gives 0.52 * 28 = 14.56, and
    // the cap of 18 takes hold from an item height of about 37.
    const auto side = std::min (18.0f, 0.52f * (float) textArea.getHeight());
    const juce::Rectangle box ((float) textArea.getX(), (float) textArea.getCentreY() - side / 2.0f, side, side);

    g.setColour (juce::Colour (isTicked ? 0x34ffffff : 0x14ffffff));
    g.fillRoundedRectangle (box, corner);

    g.setColour (isTicked ? juce::Colour (0xdcb4c2d4) : untickedColour);
    g.drawRoundedRectangle (box, corner, 1.1f);

    if (! isTicked)
        return;

    juce::Path tick;
    tick.startNewSubPath (box.getRelativePoint (0.22f, 0.5f));
    tick.lineTo (box.getRelativePoint (0.43f, 0.78f));
    tick.lineTo (box.getRelativePoint (0.82f, 0.24f));

    g.setColour (tickColour);
    g.strokePath (tick, roundStroke (1.8f));
}

void paintSubMenuArrow (juce::Graphics& g, juce::Rectangle<int> row)
{
    const auto right = (float) row.getRight();
    const auto middle = (float) row.getCentreY();

    juce::Path arrow;
    arrow.startNewSubPath (right - 17.0f, middle - 4.0f);
    arrow.lineTo (right - 12.5f, middle);
    arrow.lineTo (right - 17.0f, middle + 4.0f);

    // Sets no colour of its own: the arrow takes the text colour that drawPopupMenuItem has just
    // set, so it must be painted after the text.
    g.strokePath (arrow, juce::PathStrokeType (1.4f));
}
} // namespace

void MenuBarLookAndFeel::setSizesFromBarHeight (float barHeight)
{
    // A bar 100 pixels high gives 28 for items, 32 for headers and rows of 33. The row height is
    // an int because JUCE measures items in whole pixels.
    itemFontHeight = 0.28f * barHeight;
    headerFontHeight = 0.32f * barHeight;
    itemHeight = nearestPixel (0.33f * barHeight);
}

void MenuBarLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    const auto bounds = juce::Rectangle (width, height).toFloat();

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff101112), juce::Colour (0xff0f1011), bounds));
    g.fillRect (bounds.reduced (1.0f));

    g.setColour (barOutlineColour);
    // The stroke is centred on its rectangle, so the inset of one pixel keeps its outer half
    // inside the menu.
    g.drawRoundedRectangle (bounds.reduced (1.0f), 0.0f, 1.0f);

    g.setColour (juce::Colour (0xb44e4f51));
    g.drawRoundedRectangle (bounds.reduced (3.0f), 0.0f, 1.0f);
}

void MenuBarLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool,
                                            bool isHighlighted, bool isTicked, bool hasSubMenu,
                                            const juce::String& text, const juce::String&, const juce::Drawable*,
                                            const juce::Colour*)
{
    if (isSeparator)
    {
        paintSeparator (g, area);
        return;
    }

    const auto row = area.reduced (rowInset, 1);
    auto textArea = row.reduced (textInset, 0);
    auto textColour = juce::Colour (isHighlighted ? 0xffffffff : 0xf0e6eef2);

    if (isHighlighted)
    {
        g.setColour (juce::Colour (0x28ffffff));
        g.fillRect (row);
    }

    // The item is known by its text alone, so whoever builds the menu must pass this same
    // constant.
    if (text == checkboxItemText)
    {
        paintCheckbox (g, textArea, isTicked);
        // The label moves right by 0.9 of the item height, which clears the box: at 30 that is 27
        // pixels against a box of 14.56.
        textArea.removeFromLeft (nearestPixel (0.9f * (float) area.getHeight()));
        textColour = isTicked ? tickColour : untickedColour;
    }

    g.setColour (textColour);
    g.setFont (isTicked ? boldFont (itemFontHeight) : plainFont (itemFontHeight));
    g.drawText (text, textArea, juce::Justification::centredLeft, true);

    if (hasSubMenu)
        paintSubMenuArrow (g, row);
}

void MenuBarLookAndFeel::drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                     const juce::String& sectionName)
{
    g.setColour (juce::Colours::white);
    g.setFont (boldFont (headerFontHeight));
    // The inset is 10 against 16 for items, so headings stand six pixels further left.
    g.drawText (sectionName.toUpperCase(), area.reduced (10, 0), juce::Justification::centredLeft, true);
}

juce::Font MenuBarLookAndFeel::getPopupMenuFont()
{
    return plainFont (itemFontHeight);
}

void MenuBarLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardItemHeight,
                                                    int& idealWidth, int& idealHeight)
{
    LookAndFeel_V4::getIdealPopupMenuItemSize (text, isSeparator, standardItemHeight, idealWidth, idealHeight);
    // Replaces the height that the base class worked out; its width stays as a lower limit.
    idealHeight = isSeparator ? 6 : itemHeight;

    // JUCE's margins shrink with the rows and ours do not, so in a small window the text would be cut.
    const auto textWidth = juce::GlyphArrangement::getStringWidthInt (getPopupMenuFont(), text);
    idealWidth = std::max (idealWidth, textWidth + 2 * (rowInset + textInset));
}
} // namespace brindle
