#include "platform/WholeFile.h"

namespace brindle::platform
{
namespace
{
bool writeNewFile (const juce::File& file, const juce::MemoryBlock& data)
{
    // Without a buffer, a short write (a full disk) shows in the result. JUCE's flush() would hide it.
    juce::FileOutputStream stream (file, 0);

    if (! stream.openedOk() || ! stream.write (data.getData(), data.getSize()))
        return false;

    stream.flush();
    return stream.getStatus().wasOk();
}
} // namespace

bool writeWholeFile (const juce::File& file, const juce::MemoryBlock& data)
{
    // JUCE's own choice of name keeps the extension, so one left behind by a crash would pass for the real thing.
    const juce::TemporaryFile temporary (file, file.getSiblingFile (juce::Uuid().toString() + ".tmp"));
    return writeNewFile (temporary.getFile(), data) && temporary.overwriteTargetFileWithTemporary();
}
} // namespace brindle::platform
