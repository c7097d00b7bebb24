#include "host/WavFile.h"

#include "host/HostError.h"
#include "platform/WholeFile.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <filesystem>

namespace brindle::host
{
Clip readWav (const juce::File& file)
{
    const auto& path = file.getFullPathName();
    auto stream = file.createInputStream();

    if (stream == nullptr)
        throw HostError ("cannot open " + path);

    const auto reader = juce::rawToUniquePtr (juce::WavAudioFormat().createReaderFor (stream.release(), true));

    if (reader == nullptr || reader->lengthInSamples <= 0)
        throw HostError (path + " is not a WAV file with audio in it");

    if (reader->numChannels > 2)
        throw HostError (path + " has more than two channels");

    // A damaged header can claim any length, but every frame takes at least a byte of the file.
    if (reader->lengthInSamples > std::min<juce::int64> (file.getSize(), std::numeric_limits<int>::max()))
        throw HostError (path + " is cut short or too long");

    Clip clip { { (int) reader->numChannels, (int) reader->lengthInSamples }, reader->sampleRate };

    if (! reader->read (&clip.samples, 0, clip.samples.getNumSamples(), 0, true, true))
        throw HostError ("cannot read " + path);

    return clip;
}

void writeWav (const juce::File& file, const Clip& clip)
{
    const auto& path = file.getFullPathName();

    // The file is replaced, not written into, which must not happen to a folder or a device.
    if (file.exists() && ! std::filesystem::is_regular_file (path.toRawUTF8()))
        throw HostError ("cannot write " + path + ": it is not an ordinary file");

    juce::MemoryBlock data;
    auto writer = juce::rawToUniquePtr (
        juce::WavAudioFormat().createWriterFor (new juce::MemoryOutputStream (data, false), clip.sampleRate,
                                                (unsigned) clip.samples.getNumChannels(), 32, {}, 0));

    const auto encoded = writer->writeFromAudioSampleBuffer (clip.samples, 0, clip.samples.getNumSamples());
    writer.reset(); // Completes the header.

    if (! encoded || ! platform::writeWholeFile (file, data))
        throw HostError ("cannot write " + path);
}
} // namespace brindle::host
