#include "tests/support/MessageLoop.h"

#include <juce_events/juce_events.h>

#include <juce_events/native/juce_EventLoopInternal_linux.h>

namespace brindle::test
{
namespace
{
bool runUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > end)
            return false;

        juce::Thread::sleep (1);
        deliverEvents();
    }

    return true;
}
} // namespace

void deliverEvents()
{
    // Every source is asked, ready or not, because Xlib may already have read events into its own queue.
    for (const auto source : juce::LinuxEventLoopInternal::getRegisteredFds())
        juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (source);
}

bool runUntil (const std::function<bool()>& condition)
{
    return runUntil (condition, 20'000);
}

void runFor (int milliseconds)
{
    runUntil ([] { return false; }, milliseconds);
}
} // namespace brindle::test
