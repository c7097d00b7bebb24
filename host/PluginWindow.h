#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace brindle::host
{
/** A desktop window around a plug-in's editor. Closing it ends the message loop. */
class PluginWindow final : public juce::DocumentWindow
{
public:
    explicit PluginWindow (juce::AudioProcessor& plugin)
        : DocumentWindow (plugin.getName(), juce::Colours::black, closeButton | minimiseButton)
    {
        setUsingNativeTitleBar (true);
        setContentOwned (plugin.createEditorIfNeeded(), true);
        centreWithSize (getWidth(), getHeight());
        setVisible (true);
    }

    void closeButtonPressed() override { juce::MessageManager::getInstance()->stopDispatchLoop(); }
};
} // namespace brindle::host
