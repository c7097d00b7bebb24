#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace brindle
{
/** The look of the top bar's menus. A ticked item is bold; only one has a checkbox. */
class MenuBarLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    /** The text of the item that is drawn with a checkbox. */
    static constexpr auto checkboxItemText = "Make Default";

    /** Scales the fonts and the rows with the bar. */
    void setSizesFromBarHeight (float barHeight);

    void drawPopupMenuBackground (juce::Graphics& g, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawPopupMenuSectionHeader (juce::Graphics& g, const juce::Rectangle<int>& area,
                                     const juce::String& sectionName) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardItemHeight, int& idealWidth,
                                    int& idealHeight) override;

    float itemFontHeight = 14.0f;
    float headerFontHeight = 13.0f;
    int itemHeight = 30;
};
} // namespace brindle
