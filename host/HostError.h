#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace brindle::host
{
/** Ends the host's job. The message is the one line that the user gets. */
struct HostError final : std::runtime_error
{
    explicit HostError (const juce::String& message) : runtime_error (message.toStdString()) {}
};
} // namespace brindle::host
