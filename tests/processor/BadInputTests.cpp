/*
 * Feeds broken, oversized and randomly damaged text to the processor by its two ways in, the state
 * block and the preset file. What is refused must leave the saved state and the undo history as
 * they were; what is accepted must survive being saved and opened again. The early tests use fixed
 * texts, most of which carry an attack other than the current one or none at all, so that a
 * wrongly accepted text shows. The last test mutates a good block and a good file and probes the
 * same instance after each input, so damage could build up.
 */
#include "tests/support/Audio.h"
#include "tests/support/ProcessorFixture.h"

namespace brindle::test
{
namespace
{
/** A state with an attack of 2 and some foreign elements. */
std::string withContent (const std::string& content)
{
    return "<PARAMETERS><PARAM id='attack' value='2'/>" + content + "</PARAMETERS>";
}

// Gives the root element distinct attributes, for 2 of them <PARAMETERS a0='' a1=''/>. The names
// must differ, since a repeated attribute is an error of its own.
std::string withAttributes (int count)
{
    std::string text = "<PARAMETERS";

    for (int i = 0; i < count; ++i)
        text += " a" + std::to_string (i) + "=''";

    return text + "/>";
}

/** Damages a text in a few places, at random and with the fragments that parsers stumble over. */
std::string mutate (std::string text, juce::Random& random)
{
    // clang-format off
    constexpr const char* fragments[] {
        "<", ">", "</", "/>", "\"", "'", "=", "&", ";", "&#", "&#x", "&#0;", "&#55357;", "&lt;", "&a;", "<!--", "-->",
        "<?", "?>", "<![CDATA[", "]]>", "<!DOCTYPE P [<!ENTITY a \"x&a;\">]>", " base64:x=\"-1.A\"", "<a>", "</a>",
        "<PARAM id=\"mix\"/>", "<X id=\"mode\" value=\"nan\"/>", " value=\"1\"", "nan", "inf", "-", "e38", "e-46",
        "e99999999999", "99999999999999999999999", "\xff\xfe", "\xef\xbb\xbf", "\xf0\x9f", "\xc3\x9c" };
    // clang-format on

    for (auto edits = 1 + random.nextInt (3); edits > 0 && ! text.empty(); --edits)
    {
        // Picks a new position on each call and needs a text that is not empty, which the loop
        // condition ensures. If no closing quote and slash follow that position, find() returns
        // npos and std::min() makes it the last character.
        const auto anywhere = [&] { return (size_t) random.nextInt ((int) text.size()); };

        // Half of the edits go into a value, where they have a chance of getting past the reader.
        const auto at = random.nextBool() ? anywhere() : std::min (text.find ("\"/", anywhere()), text.size() - 1);
        // From 0 to 39. It may reach past the end of the text, where erase() and substr() simply
        // stop.
        const auto length = (size_t) random.nextInt (40);

        // clang-format off
        switch (random.nextInt (8))
        {
            case 0:  text[at] = (char) random.nextInt (256); break;
            case 1:  text.erase (at, length); break;
            case 2:  text.insert (at, text.substr (anywhere(), length)); break;
            // Cuts off the rest. At position 0 nothing remains, and that ends the loop early.
            case 3:  text.resize (at); break;
            // Takes the draws 4 to 7, so half of the edits insert a fragment.
            default: text.insert (at, fragments[random.nextInt ((int) std::size (fragments))]); break;
        }
        // clang-format on
    }

    return text;
}
} // namespace

class BadInput : public ProcessorFixture
{
protected:
    // Uses one fixed name, so each text takes the place of the one before.
    bool loadAsFile (const std::string& text)
    {
        writeFile (presetFile ("Foreign.xml"), text);
        return processor.loadUserPreset ("Foreign");
    }

    bool parametersAreInRange() const
    {
        const auto isInRange = [this] (const char* id)
        {
            const auto range = processor.parameters.getParameterRange (id);
            // A NaN fails both comparisons and so counts as out of range.
            return value (id) >= range.start && value (id) <= range.end;
        };

        return std::ranges::all_of (ParameterIds::all, isInRange);
    }
};

TEST_F (BadInput, MalformedAndHostileTextsChangeNothing)
{
    // One of the texts below names this file as its external DTD. A reader that followed the
    // reference would find the entity here.
    writeFile (presetFile ("secret.txt"), "<!ENTITY a \"secret\">");
    // Makes the single undo step that is counted at the end, with an attack that differs from the
    // 2 in withContent().
    edit ("attack", 1.0f);
    const auto before = saveState (processor);

    // Some cases sit just past a rule: 1114112 is 0x110000, one more than the last Unicode code
    // point. 1000 attributes are refused here, while 256 are accepted in a later test. The last
    // text is 17 MiB of spaces inside an otherwise good state.
    const std::string texts[] { "",
                                "\xef\xbb\xbf",
                                "\xff\xfe",
                                "not XML",
                                "<PARAMETERS",
                                "<PARAMETERS a=\"1\"",
                                "<PARAMETERS a=1/>",
                                "<PARAMETERS><PARAM id=\"mix\" value=\"1\"/>",
                                "<PARAMETERS></PARAMETERS",
                                "<PARAMETERS></OTHER>",
                                "<PARAMETERS><!-- </PARAMETERS>",
                                "<PARAMETERS a=\"1\" a=\"2\"/>",
                                "<PARAMETERS a=\"&unknown;\"/>",
                                "<PARAMETERS a=\"&#1114112;\"/>",
                                "<1/>",
                                "<a b=\"&#x",
                                "<!DOCTYPE P [<!ENTITY a \"x&a;\">]><PARAMETERS n=\"&a;\"/>",
                                "<!DOCTYPE P SYSTEM \"secret.txt\"><PARAMETERS n=\"&a;\"/>",
                                "<PARAMETERS base64:x=\"-1.A\"/>",
                                "<PARAMETERS a=\"\xc3\" b='\" base64:x=\"-1.A\"/>'/>",
                                repeated ("<a>", 200'000) + repeated ("</a>", 200'000),
                                withAttributes (1000),
                                withAttributes (100'000),
                                withContent (repeated ("<b/>", 130'000)),
                                withContent ("<b a='" + repeated ("&lt;", 500'000) + "'/>"),
                                withContent (std::string (17 << 20, ' ')) };

    for (const auto& text : texts)
    {
        restoreState (processor, makeStateBlock (text));

        EXPECT_FALSE (loadAsFile (text)) << text.substr (0, 80);
        ASSERT_EQ (saveState (processor), before) << text.substr (0, 80);
    }

    // Exactly one step means that the refused texts neither added to the history nor cleared it.
    EXPECT_EQ (undoAll(), 1);
}

TEST_F (BadInput, BlocksWithABadHeaderChangeNothing)
{
    const auto text = stateWithAttack (2);
    const auto good = makeStateBlock (text);
    edit ("attack", 1.0f);

    // A block is a tag of four bytes, a length of four bytes and the text. The cases are an empty
    // block, a header without text, a wrong tag, a length of zero, and a length of 0x80808080,
    // which is negative as a signed number.
    for (const auto& block : { std::string(), good.substr (0, 8), "VC3!" + good.substr (4),
                               "VC2!" + std::string (4, '\0') + text, "VC2!" + std::string (4, '\x80') + text })
        restoreState (processor, block);

    expectSettings ({ .attack = 1 });
    EXPECT_EQ (undoAll(), 1);
}

TEST_F (BadInput, FilesThatWereEditedByHandStillLoad)
{
    // The byte order mark of little-endian UTF-16. The loop then adds a zero byte after each
    // character, which is a correct encoding for ASCII text only.
    std::string utf16 = "\xff\xfe";

    for (const auto character : stateWithAttack (2))
        utf16 += { character, '\0' };

    // The third text is declared as ISO-8859-1 and holds the byte 0xFC, which is not valid UTF-8.
    // It also has single quotes, a bare > in a value, CDATA and a space in an end tag.
    for (const auto& text : { utf16, "\xef\xbb\xbf" + stateWithAttack (2),
                              std::string ("<?xml version='1.0' encoding='ISO-8859-1'?>\n<!-- <b> & -->\n"
                                           "<PARAMETERS by = 'J\xfcrgen &amp; &#x41;>'>some text <![CDATA[<b>]]>\n"
                                           "\t<PARAM id='attack' value='2'></PARAM ></PARAMETERS>\n") })
    {
        // Back to the defaults, or the attack of 2 from the previous text would let a failed load
        // pass.
        apply ({});
        EXPECT_TRUE (loadAsFile (text)) << text;
        expectSettings ({ .attack = 2 });
    }
}

TEST_F (BadInput, WhatWasAcceptedOnceStillLoadsAfterBeingSaved)
{
    ASSERT_TRUE (loadAsFile (withAttributes (256)));
    edit ("attack", 2.0f);
    const auto block = saveState (processor);

    apply ({});
    restoreState (processor, block);
    expectSettings ({ .attack = 2 });
    // The names count from 0, so a255 is the last of the 256 attributes.
    EXPECT_THAT (saveState (processor), testing::HasSubstr ("a255="));
}

TEST_F (BadInput, WhatOutgrowsTheLimitWhenWrittenCostsNeitherAPresetNorTheProject)
{
    const PresetFiles files { { "Good.xml", 1 } };
    writePresetFiles (files);

    // Each quotation mark is written as six characters.
    const auto marks = repeated ("\"", 20'000);

    // As read, the marks take 20,000 characters, but written they take 6 x 20,000 = 120,000. They
    // sit once in a foreign element and once in the name of the current preset.
    for (const auto& text :
         { withContent ("<b a='" + marks + "'/>"), "<PARAMETERS uiCurrentPresetName='" + marks + "'/>" })
    {
        restoreState (processor, makeStateBlock (text));
        apply ({ .mode = 2, .attack = 3, .mix = 33.33f });
        processor.rememberWindowSize (800.0f, 516.0f);

        // The save has to fail before it harms the preset that already has this name.
        EXPECT_FALSE (processor.saveUserPreset ("Good"));
        EXPECT_EQ (readPresetFiles(), files);

        const auto block = saveState (processor);
        // Only the beginning is compared, so the name may come back shortened.
        const auto startOfName = processor.getCurrentPresetName().substring (0, 100);
        // Moves the settings, the name and the window size away, so that only the restored block
        // can bring them back.
        processor.loadFactoryPreset ("Snare Snap");
        processor.rememberWindowSize (600.0f, 400.0f);

        restoreState (processor, block);
        expectSettings ({ .mode = 2, .attack = 3, .mix = 33.33f });
        EXPECT_TRUE (processor.getCurrentPresetName().startsWith (startOfName));
        EXPECT_EQ (processor.savedWindowWidth, 800.0f);
    }
}

/** BRINDLE_MUTATIONS in the environment makes the run longer. */
TEST_F (BadInput, MutatedBlocksAndFilesLeaveAWorkingInstance)
{
    const auto count = juce::SystemStats::getEnvironmentVariable ("BRINDLE_MUTATIONS", "4000").getIntValue();

    processor.loadFactoryPreset ("Aggro Parallel");
    processor.rememberWindowSize (800.0f, 516.0f);
    const auto block = saveState (processor);
    restoreState (processor, block);
    ASSERT_TRUE (processor.saveUserPreset ("Original"));
    const auto file = presetFile ("Original.xml").loadFileAsString().toStdString();

    host::activate (processor, 2, 48000.0);
    const auto input = makeHits (2, 48000.0, 0.0005);
    // The fixed seed repeats the same inputs in each run, so the index in a failure message is
    // enough to find one again.
    juce::Random random (2026);
    int numFilesLoaded = 0;

    for (int i = 0; i < count; ++i)
    {
        // Of four inputs, two are damaged files, one is a block damaged anywhere, its header
        // included, and one is damaged text behind a good header, which gets past the header
        // check.
        if (i % 2 == 0)
            numFilesLoaded += loadAsFile (mutate (file, random)) ? 1 : 0;
        else
            restoreState (processor, i % 4 == 1 ? mutate (block, random) : makeStateBlock (mutate (file, random)));

        ASSERT_TRUE (parametersAreInRange()) << "input " << i;
        ASSERT_TRUE (std::isfinite (processor.savedWindowWidth) && std::isfinite (processor.savedWindowHeight)) << i;
        ASSERT_TRUE (isFinite (processed (processor, input))) << "input " << i;

        // Whatever has got in, the project can still be saved and opened. An opened one has no history.
        const auto saved = saveState (processor);

        // Without a history to begin with, the check inside would prove nothing.
        if (processor.canUndo())
        {
            restoreState (processor, saved);
            ASSERT_FALSE (processor.canUndo()) << "input " << i;
        }
    }

    // Both outcomes are common, or the run would show little.
    EXPECT_GT (numFilesLoaded, count / 20);
    // Half of the inputs are files. With 4000 inputs that is 2000 files, and between 200 and 1800
    // of them have to load.
    EXPECT_LT (numFilesLoaded, count * 9 / 20);
}
} // namespace brindle::test
