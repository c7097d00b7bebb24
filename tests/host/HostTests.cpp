/*
 * Runs the host program as a separate process and judges it from outside, by its exit code, the
 * lines it prints and the WAV files it leaves. Tests put their inputs in the home folder through
 * file(), start the program there with run(), and let expectShaped() read a rendered file back and
 * compare it with ReferenceShaper's version of the same clip. The command lines name files
 * relative to that folder, so run() and file() have to agree on it.
 */
#include "host/DrumLoop.h"
#include "host/WavFile.h"
#include "tests/support/Audio.h"
#include "tests/support/Command.h"
#include "tests/support/Files.h"
#include "tests/support/Printing.h"
#include "tests/support/ReferenceShaper.h"

#include <gmock/gmock.h>

namespace brindle::test
{
class Host : public testing::Test
{
protected:
    /** Runs the host in the home folder, without a display. */
    static CommandResult run (const juce::String& arguments, const juce::String& program = BRINDLE_HOST)
    {
        // With -C the program starts in the folder that file() resolves against, so "in.wav" means
        // the same file to both.
        juce::StringArray command { "env", "-u", "DISPLAY", "-C", file (".").getFullPathName(), program };
        // Splits at whitespace without regard to quotes, so no argument may contain a space. The
        // program's path was added whole and may.
        command.addTokens (arguments, false);
        auto result = runCommand (command);

        // A debug build of JUCE announces itself.
        result.lines.removeString (juce::SystemStats::getJUCEVersion());
        return result;
    }

    static juce::File file (const juce::String& name) { return juce::File ("~").getChildFile (name); }

    static void expectShaped (const juce::String& name, host::Clip dry, const Settings& settings)
    {
        const auto shaped = host::readWav (file (name));
        // The reference works in place on this copy, which turns the dry clip into the expected
        // result.
        ReferenceShaper (dry.sampleRate, settings).process (dry.samples, settings);

        // These stop the helper before the comparison, which needs two buffers of the same shape.
        ASSERT_EQ (shaped.sampleRate, dry.sampleRate);
        ASSERT_EQ (shaped.samples.getNumChannels(), dry.samples.getNumChannels());
        ASSERT_EQ (shaped.samples.getNumSamples(), dry.samples.getNumSamples());
        EXPECT_LE (maxDifference (shaped.samples, dry.samples), tolerance);
    }
};

TEST_F (Host, RendersAFileWithTheGivenSettings)
{
    const host::Clip input { makeHits (1, 44100.0), 44100.0 };
    host::writeWav (file ("in.wav"), input);

    const auto result = run ("--input in.wav --output out.wav --set attack=-7.5 --set Focus=high");

    EXPECT_EQ (result.exitCode, 0u);
    EXPECT_EQ (result.lines.joinIntoString ("\n"), "");
    expectShaped ("out.wav", input, { .attack = -7.5f, .focus = 2 });
}

TEST_F (Host, WithoutADisplayRendersTheLoopDryAndShaped)
{
    const auto result = run ("--fallback .");

    EXPECT_EQ (result.exitCode, 0u);
    EXPECT_THAT (listOf (result.lines), testing::Contains ("  " + file ("shaped.wav").getFullPathName()));
    // With the power off the reference has to give back the plain loop, so this checks the dry
    // file.
    expectShaped ("dry.wav", host::makeDrumLoop(), { .power = 0 });
    expectShaped ("shaped.wav", host::makeDrumLoop(), {});
}

TEST_F (Host, UnderTheNameOfOneThatWouldSilenceMonoIsOfferedOnlyStereo)
{
    // The program runs from a copy because its own file name is what this test varies.
    const auto program = file ("ardour-7.3.0");
    ASSERT_TRUE (juce::File (BRINDLE_HOST).copyFileTo (program) && program.setExecutePermission (true));

    for (const auto numChannels : { 1, 2 })
    {
        host::writeWav (file ("in.wav"), { makeHits (numChannels, 8000.0), 8000.0 });
        // Compares two truths: mono has to fail and stereo has to succeed.
        EXPECT_EQ (run ("--input in.wav --output out.wav", program.getFullPathName()).exitCode == 0, numChannels == 2);
    }
}

TEST_F (Host, AFailureIsOneLineAndDestroysNothing)
{
    writeFile (file ("out.wav"), "precious");
    writeFile (file ("text.wav"), "not audio");
    host::writeWav (file ("three.wav"), { makeHits (3, 8000.0), 8000.0 });
    file ("folder").createDirectory();

    // Arguments, and a part of the single line they must produce. The last case has nothing wrong
    // in its arguments, so only the size limit below can make it fail.
    const std::pair<const char*, const char*> cases[] { { "--input missing.wav", "cannot open" },
                                                        { "--input text.wav", "not a WAV file" },
                                                        { "--input three.wav", "more than two channels" },
                                                        { "--set volume=1", "unknown parameter" },
                                                        { "--set attack=loud", "takes -12.00 to 12.00" },
                                                        { "--set attack=13", "takes -12.00 to 12.00" },
                                                        { "--set mode=Soft", "takes Tight, Punch, Smooth" },
                                                        { "--plugin missing.vst3", "cannot load" },
                                                        { "--loud", "unknown option" },
                                                        { "--input", "needs a value" },
                                                        { "--output folder", "cannot write" },
                                                        { "--output missing/out.wav", "cannot write" },
                                                        { "", "cannot write" } };

    for (const auto& [arguments, message] : cases)
    {
        // The limit ends with this call, before the checks run. The binding is captured under its
        // own name because not every compiler lets a lambda capture a structured binding directly.
        const auto result = [&, &arguments = arguments]
        {
            const FileSizeLimit fullDisk (100'000);
            return run (juce::String ("--output out.wav ") + arguments);
        }();

        EXPECT_EQ (result.exitCode, 1u) << arguments;
        EXPECT_EQ (result.lines.size(), 1) << result.lines.joinIntoString ("\n");
        EXPECT_TRUE (result.lines[0].contains (message)) << result.lines[0];
        EXPECT_EQ (file ("out.wav").loadFileAsString(), "precious");
    }
}
} // namespace brindle::test
