/*
 * Feeds a looping clip through resampling and the plug-in, block by block. The sound device asks
 * for the blocks or, when there is none, a thread that keeps real time does. Both ways rely on
 * prepareToPlay() having run before getNextAudioBlock().
 */
#include "host/LoopPlayer.h"

namespace brindle::host
{
// The clip parameter ends with this constructor, so the loop source is told to copy the samples.
LoopPlayer::LoopPlayer (juce::AudioProcessor& pluginToUse, Clip clip)
    : plugin (pluginToUse),
      numChannels (clip.samples.getNumChannels()),
      clipSampleRate (clip.sampleRate),
      loop (clip.samples, true, true)
{
    if (devices.initialiseWithDefaultDevices (0, 2).isEmpty() && devices.getCurrentAudioDevice() != nullptr)
    {
        devicePlayer.setSource (this);
        devices.addAudioCallback (&devicePlayer);
    }
    else
    {
        prepareToPlay (maxBlockSize, clipSampleRate);
        silentClock = std::jthread ([this] (std::stop_token stop) { runSilentClock (stop); });
    }
}

LoopPlayer::~LoopPlayer()
{
    // Stops the device's calls before the source goes. The silent clock needs nothing here: as the
    // last member it is destroyed first, and std::jthread asks it to stop and waits.
    devices.removeAudioCallback (&devicePlayer);
    devicePlayer.setSource (nullptr);
}

void LoopPlayer::prepareToPlay (int blockSize, double sampleRate)
{
    // Source frames for each output frame: a 44100 Hz clip on a 48000 Hz device gives 0.91875.
    resampledLoop.setResamplingRatio (clipSampleRate / sampleRate);
    resampledLoop.prepareToPlay (blockSize, sampleRate);
    activate (plugin, numChannels, sampleRate);
}

void LoopPlayer::getNextAudioBlock (const juce::AudioSourceChannelInfo& info)
{
    auto& output = *info.buffer;

    if (output.getNumChannels() < numChannels)
    {
        info.clearActiveBufferRegion();
        return;
    }

    resampledLoop.getNextAudioBlock (info);

    juce::AudioBuffer<float> audio (output.getArrayOfWritePointers(), numChannels, info.startSample, info.numSamples);
    process (plugin, audio);

    for (auto channel = numChannels; channel < output.getNumChannels(); ++channel)
        output.copyFrom (channel, info.startSample, audio, 0, 0, info.numSamples);
}

void LoopPlayer::runSilentClock (std::stop_token stop)
{
    const std::chrono::nanoseconds blockDuration (std::llround (1.0e9 * maxBlockSize / clipSampleRate));
    juce::AudioBuffer<float> block (2, maxBlockSize);

    // Counting on from the due time, not from the present, keeps delays from adding up. At 48000
    // Hz a block lasts about 10.67 ms.
    for (auto due = std::chrono::steady_clock::now(); ! stop.stop_requested(); due += blockDuration)
    {
        std::this_thread::sleep_until (due);
        getNextAudioBlock (juce::AudioSourceChannelInfo (block));
    }
}
} // namespace brindle::host
