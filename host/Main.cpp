/*
 * Parses the arguments, loads a clip and a plug-in, applies the settings and then plays or
 * renders. run() picks the outcome, and a failure on the way reaches main() as an exception, which
 * becomes a message on the error stream and a failing exit code.
 */
#include "host/CommandLine.h"
#include "host/DisplayConnection.h"
#include "host/DrumLoop.h"
#include "host/HostError.h"
#include "host/LoopPlayer.h"
#include "host/PluginWindow.h"
#include "host/WavFile.h"

#include <csignal>
#include <iostream>

namespace brindle::host
{
namespace
{
void playInWindow (juce::AudioProcessor& plugin, const Clip& clip)
{
    // Destroyed in reverse order, so the window with the editor goes while the player still
    // exists, and both go before the plug-in.
    const LoopPlayer player (plugin, clip);
    const PluginWindow window (plugin);

    std::cout << (player.isAudible() ? "Playing." : "No sound device: playing silently.")
              << " Close the window to stop." << std::endl;

    // Blocks until closing the window stops the loop.
    juce::MessageManager::getInstance()->runDispatchLoop();
}

void renderDryAndShaped (juce::AudioProcessor& plugin, const Clip& clip, const juce::File& folder)
{
    const auto dry = folder.getChildFile ("dry.wav");
    const auto shaped = folder.getChildFile ("shaped.wav");

    writeWav (dry, clip);
    writeWav (shaped, render (plugin, clip));

    std::cout << "No display, so the loop was rendered instead:\n"
              << "  " << dry.getFullPathName() << "\n  " << shaped.getFullPathName() << "\n";
}

void run (const CommandLine& commandLine)
{
    // The order matters: the display has to be ready before JUCE starts, and the plug-in has to be
    // gone before JUCE shuts down.
    const DisplayConnection display;
    const juce::ScopedJuceInitialiser_GUI juceRuntime;

    const auto clip = commandLine.input ? readWav (*commandLine.input) : makeDrumLoop();
    const auto plugin = loadPlugin (commandLine.bundle);

    // Comes before activation, which starts from these values without a ramp.
    for (const auto& [name, value] : commandLine.settings)
        setParameter (*plugin, name, value);

    // An output file wins over an available display, and the fallback folder counts only without
    // one.
    if (commandLine.output)
        writeWav (*commandLine.output, render (*plugin, clip));
    else if (display.get() != nullptr)
        playInWindow (*plugin, clip);
    else if (commandLine.fallbackFolder)
        renderDryAndShaped (*plugin, clip, *commandLine.fallbackFolder);
    else
        throw HostError ("there is no display; use --output to render to a file");
}
} // namespace
} // namespace brindle::host

int main (int argc, char* argv[])
{
    using namespace brindle::host;

    // Makes a file-size limit a failed write, to be reported, rather than the end of the process.
    std::signal (SIGXFSZ, SIG_IGN);

    try
    {
        juce::StringArray arguments;

        for (int i = 1; i < argc; ++i)
            arguments.add (juce::String::createStringFromData (argv[i], (int) std::strlen (argv[i])));

        // Help is answered before any display, clip or plug-in is touched, but an unknown option
        // beside it still fails.
        if (const auto commandLine = parseCommandLine (arguments); commandLine.help)
            std::cout << usage;
        else
            run (commandLine);

        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "brindle-host: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
