#include "host/HostedPlugin.h"

#include "host/HostError.h"

#include <sstream>

namespace brindle::host
{
namespace
{
bool isLegalText (const juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    if (parameter.isDiscrete())
        return parameter.getAllValueStrings().contains (text);

    // The plug-in would read any other text as 0, and clamp a number silently.
    std::istringstream stream (text.toStdString());
    double number = 0.0;

    return stream >> number && stream.eof() && number >= parameter.getText (0.0f, 32).getDoubleValue()
           && number <= parameter.getText (1.0f, 32).getDoubleValue();
}

juce::String describeLegalTexts (const juce::AudioProcessorParameter& parameter)
{
    return parameter.isDiscrete() ? parameter.getAllValueStrings().joinIntoString (", ")
                                  : parameter.getText (0.0f, 32) + " to " + parameter.getText (1.0f, 32);
}
} // namespace

juce::File getBuiltBundle()
{
    return juce::String::fromUTF8 (BRINDLE_BUNDLE);
}

std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, bundle.getFullPathName());

    auto plugin = types.isEmpty() ? nullptr : format.createInstanceFromDescription (*types[0], 48000.0, maxBlockSize);

    if (plugin == nullptr)
        throw HostError ("cannot load a VST3 plug-in from " + bundle.getFullPathName());

    return plugin;
}

juce::AudioProcessorParameter& findParameter (juce::AudioProcessor& plugin, const juce::String& name)
{
    juce::StringArray names;

    for (const auto* parameter : plugin.getParameters())
        names.add (parameter->getName (64).toLowerCase());

    if (auto* parameter = plugin.getParameters()[names.indexOf (name, true)])
        return *parameter;

    throw HostError ("unknown parameter " + name.quoted() + "; there are " + names.joinIntoString (", "));
}

void setParameter (juce::AudioProcessor& plugin, const juce::String& name, const juce::String& text)
{
    auto& parameter = findParameter (plugin, name);
    const auto choices = parameter.getAllValueStrings();
    const auto spelt = choices.contains (text, true) ? choices[choices.indexOf (text, true)] : text;

    if (! isLegalText (parameter, spelt))
        throw HostError (name + " takes " + describeLegalTexts (parameter) + ", not " + text.quoted());

    parameter.setValueNotifyingHost (parameter.getValueForText (spelt));
}

void activate (juce::AudioProcessor& plugin, int numChannels, double sampleRate)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    plugin.releaseResources();

    if (! plugin.setBusesLayout ({ { channels }, { channels } }))
        throw HostError ("the plug-in does not take " + channels.getDescription());

    // Parameter changes travel with a processing call. Activating once more after it skips their ramps.
    juce::AudioBuffer<float> silence (numChannels, 1);
    silence.clear();

    plugin.prepareToPlay (sampleRate, maxBlockSize);
    process (plugin, silence);
    plugin.releaseResources();
    plugin.prepareToPlay (sampleRate, maxBlockSize);
}

void process (juce::AudioProcessor& plugin, juce::AudioBuffer<float>& audio, int blockSize)
{
    juce::MidiBuffer noMidi;

    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (blockSize, audio.getNumSamples() - start));

        const juce::ScopedLock lock (plugin.getCallbackLock());

        if (plugin.isSuspended())
            block.clear();
        else
            plugin.processBlock (block, noMidi);
    }
}

Clip render (juce::AudioProcessor& plugin, Clip clip)
{
    activate (plugin, clip.samples.getNumChannels(), clip.sampleRate);
    process (plugin, clip.samples);
    return clip;
}
} // namespace brindle::host
