#pragma once

#include <functional>

namespace brindle::test
{
/** Delivers the window events and messages that are waiting. */
void deliverEvents();

/** Runs the message loop until a condition holds. False if it has not after a generous time. */
[[nodiscard]] bool runUntil (const std::function<bool()>& condition);

/** Runs the message loop for a time, where the point is that time passes. */
void runFor (int milliseconds);
} // namespace brindle::test
