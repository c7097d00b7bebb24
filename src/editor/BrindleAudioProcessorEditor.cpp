#include "editor/BrindleAudioProcessorEditor.h"

#include "drawing/Drawing.h"
#include "editor/EditorSizing.h"

namespace brindle
{
BrindleAudioProcessorEditor::BrindleAudioProcessorEditor (BrindleAudioProcessor& owner)
    : AudioProcessorEditor (owner),
      audioProcessor (owner)
{
    setResizable (true, true);

    menuBar.setPresettableProcessor (&audioProcessor);
    menuBar.initialiseSettings (productConfig);
    menuBar.enableSettingsButton();

    guiScalePreset = menuBar.loadDefaultGuiScalePreset();
    menuBar.setGuiScalePreset (guiScalePreset);
    menuBar.setOnResolutionModeChanged ([] (MenuBar::ResolutionMode) {});
    menuBar.setOnGuiScalePresetChanged ([this] (MenuBar::GuiScalePreset preset) { applyGuiScalePreset (preset); });

    addAndMakeVisible (controlPanel);
    addAndMakeVisible (menuBar);
    updateSize();
}

void BrindleAudioProcessorEditor::resized()
{
    auto bounds = getLocalBounds();
    menuBar.setBounds (bounds.removeFromTop (nearestPixel (getHeight() * (double) productConfig.topBarFraction)));
    controlPanel.setBounds (bounds);

    if (! updatingSize && isWorthRemembering (productConfig, getLocalBounds()))
        rememberSize (getLocalBounds());
}

void BrindleAudioProcessorEditor::updateSize()
{
    const juce::ScopedValueSetter updating (updatingSize, true);

    const auto displayArea = getDisplayUserArea();
    const auto limits = computeSizeLimits (productConfig, displayArea);

    setResizable (true, true);
    setResizeLimits (limits.minWidth, limits.minHeight, limits.maxWidth, limits.maxHeight);
    getConstrainer()->setFixedAspectRatio (limits.aspectRatio);

    auto size = clampRememberedSize (audioProcessor.savedWindowWidth, audioProcessor.savedWindowHeight, limits);

    if (! audioProcessor.savedWindowSizeSet)
    {
        size = computeDefaultSize (productConfig, displayArea, guiScalePresetToPercent (guiScalePreset) / 100.0);
        rememberSize (size);
    }

    setSize (size.getWidth(), size.getHeight());
}

void BrindleAudioProcessorEditor::applyGuiScalePreset (MenuBar::GuiScalePreset preset)
{
    guiScalePreset = preset;
    menuBar.setGuiScalePreset (preset);
    audioProcessor.savedWindowSizeSet = false;

    updateSize();
    resized();
    repaint();
}

void BrindleAudioProcessorEditor::rememberSize (juce::Rectangle<int> size)
{
    audioProcessor.rememberWindowSize ((float) size.getWidth(), (float) size.getHeight());
}

juce::Rectangle<int> BrindleAudioProcessorEditor::getDisplayUserArea() const
{
    return findDisplayUserArea (juce::Desktop::getInstance().getDisplays().displays,
                                localAreaToGlobal (getLocalBounds()));
}
} // namespace brindle
