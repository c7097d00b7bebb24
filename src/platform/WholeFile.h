#pragma once

#include <juce_core/juce_core.h>

namespace brindle::platform
{
/** Creates or replaces a file with all of the data, or returns false and leaves it as it was. */
[[nodiscard]] bool writeWholeFile (const juce::File& file, const juce::MemoryBlock& data);
} // namespace brindle::platform
