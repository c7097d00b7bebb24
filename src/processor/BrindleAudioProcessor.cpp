/*
 * Sets up the processor's parameters, preset storage and bus layouts, and gives plain-value access
 * to the parameters. Reads go to the parameter state's atomic values, while writes go through the
 * parameter object, which also tells the host.
 */
#include "processor/BrindleAudioProcessor.h"

#include "platform/Hosts.h"
#include "processor/StateFormat.h"

namespace brindle
{
BrindleAudioProcessor::BrindleAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, StateFormat::rootType, createParameterLayout())
{
    for (const auto* id : ParameterIds::all)
        parameters.addParameterListener (id, this);

    // The store gets its product configuration before it sets up its storage. The member
    // productConfig is already initialised when the constructor's body runs.
    presetStore.productConfig = productConfig;
    presetStore.configureStorage();
}

BrindleAudioProcessor::~BrindleAudioProcessor()
{
    // Members declared after the parameter state are destroyed before it, so no callback may reach
    // them from here on.
    for (const auto* id : ParameterIds::all)
        parameters.removeParameterListener (id, this);
}

bool BrindleAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    const auto isUsableMono = output == juce::AudioChannelSet::mono() && platform::hostCanRunMono();

    // Input and output must match, so mono in with stereo out is refused.
    return (isUsableMono || output == juce::AudioChannelSet::stereo()) && layouts.getMainInputChannelSet() == output;
}

float BrindleAudioProcessor::getParameterValue (juce::StringRef id) const noexcept
{
    const auto* value = parameters.getRawParameterValue (id);
    return value != nullptr ? value->load() : 0.0f;
}

void BrindleAudioProcessor::setParameterValue (juce::StringRef id, float value)
{
    // A ranged parameter snaps the value to its range and interval as it converts it.
    if (auto* parameter = parameters.getParameter (id))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

bool BrindleAudioProcessor::isPowerOn() const noexcept
{
    return getParameterValue (ParameterIds::power) >= 0.5f;
}

int BrindleAudioProcessor::getModeIndex() const noexcept
{
    // Rounds rather than truncates, so that a float just under 2 still gives 2.
    return (int) std::lround (getParameterValue (ParameterIds::mode));
}

int BrindleAudioProcessor::getFocusIndex() const noexcept
{
    return (int) std::lround (getParameterValue (ParameterIds::focus));
}
} // namespace brindle
