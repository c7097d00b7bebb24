/*
 * Holds the host's options as parsed values, with their defaults, and the help text that describes
 * them.
 */
#pragma once

#include "host/HostedPlugin.h"

#include <optional>

namespace brindle::host
{
// parseCommandLine() has its own list of option names, so a new option has to be added in both
// places.
inline constexpr auto usage = R"(Usage: brindle-host [OPTION]...
Loops audio through the plug-in with its window open, or renders it to a file.

  --input FILE        a mono or stereo WAV file, instead of the built-in drum loop
  --output FILE       render to this WAV file, instead of opening the window
  --set NAME=VALUE    set a parameter first, as in attack=7.5 or mode=Tight; may be repeated
  --plugin BUNDLE     a VST3 bundle, instead of the one built with this host
  --fallback FOLDER   with no display, render dry.wav and shaped.wav into this folder
  --help              show this text
)";

/** What the user asked for. */
struct CommandLine
{
    juce::File bundle = getBuiltBundle();
    // An empty one means that its option was not given.
    std::optional<juce::File> input, output, fallbackFolder;
    // Kept and applied in the order given, so the last value for a name wins.
    std::vector<std::pair<juce::String, juce::String>> settings;
    bool help = false;
};

/** Reads the arguments that follow the program's name, or throws a HostError. */
CommandLine parseCommandLine (const juce::StringArray& arguments);
} // namespace brindle::host
