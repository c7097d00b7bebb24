#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace brindle
{
/** The look of the preset dialogs. It also places their buttons, and draws no icon. */
class DialogLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    DialogLookAndFeel();

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool highlighted, bool down) override;
    juce::Font getTextButtonFont (juce::TextButton& button, int buttonHeight) override;

    void drawAlertBox (juce::Graphics& g, juce::AlertWindow& window, const juce::Rectangle<int>& textArea,
                       juce::TextLayout& textLayout) override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
};
} // namespace brindle
