#pragma once

#include "host/Clip.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** Working with a VST3 bundle from outside, as a workstation does. Failures throw a HostError. */
namespace brindle::host
{
/** The largest block that a plug-in is given. */
inline constexpr int maxBlockSize = 512;

/** The bundle of this build. */
juce::File getBuiltBundle();

/** Creates an instance of the plug-in in a bundle. */
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (const juce::File& bundle);

/** The parameter of that name, ignoring case. */
juce::AudioProcessorParameter& findParameter (juce::AudioProcessor& plugin, const juce::String& name);

/** Sets a parameter to one of its choices, or to a number within its range. */
void setParameter (juce::AudioProcessor& plugin, const juce::String& name, const juce::String& text);

/** (Re)activates a plug-in in mono or stereo, starting from its present settings without a ramp. */
void activate (juce::AudioProcessor& plugin, int numChannels, double sampleRate);

/** Runs audio of any length through an active plug-in, in place. */
void process (juce::AudioProcessor& plugin, juce::AudioBuffer<float>& audio, int blockSize = maxBlockSize);

/** Activates a plug-in for a clip and gives what it makes of it. */
Clip render (juce::AudioProcessor& plugin, Clip clip);
} // namespace brindle::host
