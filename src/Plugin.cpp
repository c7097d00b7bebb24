#include "editor/BrindleAudioProcessorEditor.h"
#include "processor/BrindleAudioProcessor.h"

juce::AudioProcessorEditor* brindle::BrindleAudioProcessor::createEditor()
{
    return new BrindleAudioProcessorEditor (*this);
}

/** The framework calls this for each instance, and owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new brindle::BrindleAudioProcessor();
}
