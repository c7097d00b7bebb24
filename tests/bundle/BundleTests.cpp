/*
 * Checks the finished plug-in from outside, as a host meets it: its identity, exported symbols,
 * bus layouts, parameters, sound and saved state. The tests share `plugin`, the loaded instance
 * that the fixture holds, and some read the bundle's own files instead. Sound is compared with
 * that of a reference shaper fed with the same hits. The expected names, ids and texts are
 * literals, so a deliberate change to one of them has to be made here too.
 */
#include "tests/bundle/BundleFixture.h"
#include "tests/support/Command.h"
#include "tests/support/ProcessorFixture.h"

namespace brindle::test
{
using testing::ElementsAre;

using Bundle = BundleFixture;

TEST_F (Bundle, SaysWhatItIs)
{
    const auto description = plugin->getPluginDescription();

    EXPECT_EQ (description.name, "Brindle Q3");
    EXPECT_EQ (description.manufacturerName, "Velmor Audio");
    EXPECT_EQ (description.version, "1.0.0");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_FALSE (plugin->acceptsMidi() || plugin->producesMidi());
    EXPECT_TRUE (plugin->hasEditor());

    host::activate (*plugin, 2, 48000.0);
    EXPECT_NEAR (plugin->getTailLengthSeconds(), 0.08, 1.0e-6);
    EXPECT_EQ (plugin->getLatencySamples(), 0);
}

TEST_F (Bundle, KeepsTheClassIdsByWhichProjectsFindIt)
{
    const auto manifest = host::getBuiltBundle().getChildFile ("Contents/Resources/moduleinfo.json").loadFileAsString();

    // Each ends in 'Vlmr' and 'Brn3'.
    for (const auto* text : { "ABCDEF019182FAEB566C6D7242726E33", "ABCDEF011234ABCD566C6D7242726E33",
                              "ABCDEF01C0DEF00D566C6D7242726E33", "VST 3.7.12" })
        EXPECT_TRUE (manifest.contains (text)) << text;
}

TEST_F (Bundle, ExportsOnlyItsEntryPoints)
{
    // The dynamic table without its undefined symbols is what the library offers to others.
    // ElementsAre wants the exact list in this order, so one leaked symbol fails the test.
    EXPECT_THAT (
        listOf (runCommand ({ "nm", "--dynamic", "--defined-only", "--format=just-symbols", getLibraryPath() }).lines),
        ElementsAre ("GetPluginFactory", "ModuleEntry", "ModuleExit"));
}

TEST_F (Bundle, TakesMonoOrStereoWithTheSameInAsOut)
{
    EXPECT_EQ (plugin->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (plugin->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (plugin->getTotalNumInputChannels(), 2);
    EXPECT_EQ (plugin->getTotalNumOutputChannels(), 2);

    const auto layoutOf = juce::AudioChannelSet::canonicalChannelSet;

    // Of the nine pairs only 1/1 and 2/2 may pass. 6/6 has the same layout on both sides and must
    // still be refused.
    for (const auto in : { 1, 2, 6 })
        for (const auto out : { 1, 2, 6 })
            EXPECT_EQ (plugin->checkBusesLayoutSupported ({ { layoutOf (in) }, { layoutOf (out) } }),
                       in == out && out <= 2)
                << in << " in, " << out << " out";
}

TEST_F (Bundle, OffersTenParametersAndTheBypass)
{
    juce::StringArray rows;

    for (const auto* p : plugin->getParameters())
    {
        EXPECT_TRUE (p->isAutomatable());
        // Each row holds the texts at normalised 0, at the default and at 1. The label follows
        // without a space, so a parameter that gained a unit label would change its row.
        rows.add (p->getName (32) + ": " + p->getText (0.0f, 32) + " " + p->getText (p->getDefaultValue(), 32) + " "
                  + p->getText (1.0f, 32) + p->getLabel());
    }

    EXPECT_THAT (listOf (rows),
                 ElementsAre ("Power: Off On On", "Mode: Tight Punch Smooth", "Attack: -12.00 5.00 12.00",
                              "Sustain: -12.00 -2.50 12.00", "Sensitivity: 0.00 60.00 100.00", "Focus: Low Full High",
                              "Punch: 0.00 30.00 100.00", "Clip: 0.00 25.00 100.00", "Mix: 0.00 100.00 100.00",
                              "Output: -12.00 0.00 12.00", "Bypass: Off Off On"));
}

TEST_F (Bundle, SoundsLikeTheReferenceUnlessBypassed)
{
    host::setParameter (*plugin, "mode", "Smooth");
    host::setParameter (*plugin, "attack", "9");

    for (const auto numChannels : { 1, 2 })
    {
        const Settings settings { .mode = 2, .attack = 9 };
        auto expected = makeHits (numChannels, 44100.0);
        // The plug-in has to render before the reference runs, since the reference overwrites
        // `expected` in place.
        const auto actual = host::render (*plugin, { expected, 44100.0 }).samples;

        ReferenceShaper (44100.0, settings).process (expected, settings);
        EXPECT_LE (maxDifference (actual, expected), tolerance) << numChannels;
    }

    const auto input = makeHits (2, 44100.0);
    plugin->getBypassParameter()->setValueNotifyingHost (1.0f);

    // Not processed(): JUCE's hosting would take the bypass off again.
    Audio block;
    block.makeCopyOf (input);
    // Cuts the copy to a single block and keeps its contents, so that it can still be compared
    // with the start of the input.
    block.setSize (2, host::maxBlockSize, true);
    juce::MidiBuffer midi;
    plugin->processBlockBypassed (block, midi);
    EXPECT_EQ (maxDifference (block, input), 0.0f);
}

TEST_F (Bundle, ASavedInstanceComesBackInANewOne)
{
    host::setParameter (*plugin, "focus", "High");
    // Neither value is the default (Full and -2.50), so an instance that ignored the saved state
    // would fail.
    host::setParameter (*plugin, "sustain", "7.25");
    const auto expected = host::render (*plugin, { makeHits (2, 48000.0), 48000.0 }).samples;
    const auto project = saveState (*plugin);

    plugin = load();
    restoreState (*plugin, project);

    EXPECT_EQ (textOf ("focus"), "High");
    EXPECT_EQ (textOf ("sustain"), "7.25");
    EXPECT_EQ (maxDifference (host::render (*plugin, { makeHits (2, 48000.0), 48000.0 }).samples, expected), 0.0f);
}
} // namespace brindle::test
