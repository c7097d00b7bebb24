#pragma once

#include "host/HostedPlugin.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <thread>

namespace brindle::host
{
/** While it exists, loops a clip through a plug-in: to the default sound device, or else against a silent clock. */
class LoopPlayer final : private juce::AudioSource
{
public:
    LoopPlayer (juce::AudioProcessor& pluginToUse, Clip clip);
    ~LoopPlayer() override;

    /** Whether a sound device was found. */
    bool isAudible() const { return ! silentClock.joinable(); }

private:
    void prepareToPlay (int blockSize, double sampleRate) override;
    void releaseResources() override {}
    void getNextAudioBlock (const juce::AudioSourceChannelInfo& info) override;
    void runSilentClock (std::stop_token stop);

    juce::AudioProcessor& plugin;
    const int numChannels;
    const double clipSampleRate;
    juce::MemoryAudioSource loop;
    juce::ResamplingAudioSource resampledLoop { &loop, false, 2 };
    juce::AudioSourcePlayer devicePlayer;
    juce::AudioDeviceManager devices;
    std::jthread silentClock;
};
} // namespace brindle::host
