#pragma once

#include "editor/BrindleGUI.h"
#include "topbar/MenuBar.h"

namespace brindle
{
/** The plug-in's window: the top bar above the control panel. Message thread only.
    It opens at the size that the processor remembers, or else at one that suits the display.
*/
class BrindleAudioProcessorEditor final : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    explicit BrindleAudioProcessorEditor (BrindleAudioProcessor& owner);

    /** The two children cover the whole window. */
    void paint (juce::Graphics&) override {}
    void resized() override;

private:
    void updateSize();
    void applyGuiScalePreset (MenuBar::GuiScalePreset preset);

    /** For a host that would refuse the size. The timer applies it afterwards. */
    void shrinkByWayOfMinimum (juce::Rectangle<int> size);
    void timerCallback() override;

    void rememberSize (juce::Rectangle<int> size);
    juce::Rectangle<int> getDefaultSize() const;
    juce::Rectangle<int> getDisplayUserArea() const;

    BrindleAudioProcessor& audioProcessor;
    const ProductConfig productConfig = makeProductConfig();
    BrindleGUI controlPanel { audioProcessor };
    MenuBar menuBar;
    bool updatingSize = false;  ///< Keeps resized() from remembering the sizes that updateSize() passes through.
    int shrinkAttemptsLeft = 0; ///< The same for the sizes on the way of shrinkByWayOfMinimum().
    MenuBar::GuiScalePreset guiScalePreset = MenuBar::GuiScalePreset::scale100;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrindleAudioProcessorEditor)
};
} // namespace brindle
