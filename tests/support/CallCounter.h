#pragma once

namespace brindle::test
{
/** How often this thread has called what the audio thread must not, from our code or from JUCE. */
struct CallCounts
{
    int allocations = 0, locks = 0;
};

extern thread_local CallCounts callCounts;
} // namespace brindle::test
