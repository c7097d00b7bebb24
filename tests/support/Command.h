#pragma once

#include <juce_core/juce_core.h>

namespace brindle::test
{
struct CommandResult
{
    juce::uint32 exitCode;
    juce::StringArray lines; ///< Of the standard output and error together.
};

/** Runs a program to its end. */
inline CommandResult runCommand (const juce::StringArray& arguments)
{
    // JUCE takes a death by signal for exit code 0, so a shell stands in between.
    juce::StringArray command { "sh", "-c", "\"$@\"; exit", "sh" };
    command.addArray (arguments);

    juce::ChildProcess process;
    process.start (command);
    const auto lines = juce::StringArray::fromLines (process.readAllProcessOutput().trim());
    process.waitForProcessToFinish (-1);
    return { process.getExitCode(), lines };
}
} // namespace brindle::test
