/*
 * Turns the argument list into a CommandLine in one pass, where an option that takes a value moves
 * the index past it. A repeated option overwrites its earlier value, except that each --set adds a
 * pair.
 */
#include "host/CommandLine.h"

#include "host/HostError.h"

namespace brindle::host
{
namespace
{
std::pair<juce::String, juce::String> splitSetting (const juce::String& text)
{
    // Only the first equals sign splits, so a=b=c gives a and b=c. Without one, the whole text is
    // the name and the value is empty.
    return { text.upToFirstOccurrenceOf ("=", false, false), text.fromFirstOccurrenceOf ("=", false, false) };
}
} // namespace

CommandLine parseCommandLine (const juce::StringArray& arguments)
{
    CommandLine commandLine;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& option = arguments[i];

        const auto takeValue = [&]
        {
            // StringArray gives an empty string beyond its end, so this catches a missing last
            // value as well as an empty one.
            if (arguments[++i].isEmpty())
                throw HostError (option + " needs a value");

            return arguments[i];
        };

        const auto takeFile = [&] { return juce::File::getCurrentWorkingDirectory().getChildFile (takeValue()); };

        if (option == "--input")
            commandLine.input = takeFile();
        else if (option == "--output")
            commandLine.output = takeFile();
        else if (option == "--set")
            commandLine.settings.push_back (splitSetting (takeValue()));
        else if (option == "--plugin")
            commandLine.bundle = takeFile();
        else if (option == "--fallback")
            commandLine.fallbackFolder = takeFile();
        else if (option == "--help")
            commandLine.help = true;
        else
            throw HostError ("unknown option " + option.quoted() + "; try --help");
    }

    return commandLine;
}
} // namespace brindle::host
