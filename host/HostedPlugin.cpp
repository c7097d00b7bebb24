/*
 * Loads a VST3 plug-in and drives it: parameters are set by text, and audio runs through it in
 * blocks. A setting is checked against the plug-in's own texts, turned into a normalised value and
 * passed on. activate() has to come before process(), and render() does both for a whole clip.
 */
#include "host/HostedPlugin.h"

#include "host/HostError.h"

#include <sstream>

namespace brindle::host
{
namespace
{
constexpr int maxTextLength = 64;

/** The texts of a switch or a choice. JUCE's VST3 hosting leaves getAllValueStrings() empty. */
juce::StringArray listChoices (const juce::AudioProcessorParameter& parameter)
{
    // Steps are spread evenly over 0 to 1, so three choices sit at 0, 0.5 and 1.
    const auto lastStep = parameter.getNumSteps() - 1;
    juce::StringArray choices;

    for (int step = 0; step <= lastStep; ++step)
        choices.add (parameter.getText ((float) step / (float) lastStep, maxTextLength));

    return choices;
}

HostError makeRefusal (const juce::AudioProcessorParameter& parameter, const juce::String& legal,
                       const juce::String& text)
{
    return HostError (parameter.getName (maxTextLength) + " takes " + legal + ", not " + text.quoted());
}

float readChoice (const juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    const auto choices = listChoices (parameter);
    // Case is ignored here, and the plug-in then gets its own spelling of the choice.
    const auto index = choices.indexOf (text, true);

    if (index < 0)
        throw makeRefusal (parameter, choices.joinIntoString (", "), text);

    return parameter.getValueForText (choices[index]);
}

float readNumber (const juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    // The range is taken from the texts at both ends. getDoubleValue() reads the number at the
    // front of each, so a unit after it does no harm.
    const auto lowest = parameter.getText (0.0f, maxTextLength);
    const auto highest = parameter.getText (1.0f, maxTextLength);

    // The plug-in would read any other text as 0, and clamp a number silently.
    std::istringstream stream (text.toStdString());
    double number = 0.0;

    // Reading must succeed and use up the text: with a range of 0 to 10, 7.5 passes, while 7.5x,
    // 11 and an empty text are refused.
    if (! (stream >> number) || ! stream.eof() || number < lowest.getDoubleValue() || number > highest.getDoubleValue())
        throw makeRefusal (parameter, lowest + " to " + highest, text);

    return parameter.getValueForText (text);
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

    // Only the first type in the bundle is used. The rate is provisional, since activate() sets
    // the real one.
    auto plugin = types.isEmpty() ? nullptr : format.createInstanceFromDescription (*types[0], 48000.0, maxBlockSize);

    if (plugin == nullptr)
        throw HostError ("cannot load a VST3 plug-in from " + bundle.getFullPathName());

    return plugin;
}

juce::AudioProcessorParameter& findParameter (juce::AudioProcessor& plugin, const juce::String& name)
{
    juce::StringArray names;

    for (const auto* parameter : plugin.getParameters())
        names.add (parameter->getName (maxTextLength).toLowerCase());

    // For an unknown name indexOf() gives -1, and the array answers that with a null pointer.
    if (auto* parameter = plugin.getParameters()[names.indexOf (name, true)])
        return *parameter;

    throw HostError ("unknown parameter " + name.quoted() + "; there are " + names.joinIntoString (", "));
}

void setParameter (juce::AudioProcessor& plugin, const juce::String& name, const juce::String& text)
{
    auto& parameter = findParameter (plugin, name);
    parameter.setValueNotifyingHost (parameter.isDiscrete() ? readChoice (parameter, text)
                                                            : readNumber (parameter, text));
}

void activate (juce::AudioProcessor& plugin, int numChannels, double sampleRate)
{
    const auto channels = juce::AudioChannelSet::canonicalChannelSet (numChannels);
    // A bus layout can only be changed while the plug-in is inactive.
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
        // Refers to the caller's samples without copying them, so the result ends up in place.
        // With blocks of 512, 1000 frames go through as 512 and 488.
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (blockSize, audio.getNumSamples() - start));

        // suspendProcessing() takes the same lock, so the state cannot change between the check
        // and the call. Other threads can get in between blocks.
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
