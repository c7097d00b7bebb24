#include "host/PluginWindow.h"
#include "tests/bundle/BundleFixture.h"
#include "tests/support/Files.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/User.h"

#include <dlfcn.h>
#include <malloc.h>

extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__ ((weak));

namespace brindle::test
{
namespace
{
long getBytesInUse()
{
    // A sanitizer brings its own heap.
    if (__sanitizer_get_current_allocated_bytes != nullptr)
        return (long) __sanitizer_get_current_allocated_bytes();

    const auto heap = mallinfo2();
    return (long) (heap.uordblks + heap.hblkhd);
}
} // namespace

class LifeInHost : public BundleFixture
{
protected:
    void SetUp() override { ASSERT_TRUE (isOnTestDisplay()) << "Run this through scripts/with-display."; }

    /** JUCE keeps thread-local caches, and the system unmaps no library while a thread that has those lives. */
    static void runOnAPassingMessageThread (const std::function<void()>& job)
    {
        auto* messageManager = juce::MessageManager::getInstance();

        std::jthread ([&] { messageManager->setCurrentThreadAsMessageThread(), job(); }).join();
        messageManager->setCurrentThreadAsMessageThread();
    }

    /** Lets the system catch up on an unloading that it had to put off, and says whether the library has gone. */
    static bool unloadLibrary (const juce::File& bundle)
    {
        const auto findLibrary = [&] { return dlopen (getLibraryPath (bundle).toRawUTF8(), RTLD_LAZY | RTLD_NOLOAD); };

        if (auto* handle = findLibrary())
            dlclose (handle);

        return findLibrary() == nullptr;
    }

    /** The positions are those in an editor of 967 x 624. */
    static void clickAt (const juce::Component& window, juce::Point<int> position)
    {
        user::moveTo (window.getScreenPosition() + position);
        user::click();
    }

    static constexpr juce::Point<int> saveButton { 590, 25 }, presetButton { 410, 25 }, powerButton { 846, 95 };
};

/** The tests of this name also run under ThreadSanitizer. */
using ThreadsInHost = LifeInHost;

TEST_F (ThreadsInHost, InstancesEditorsRatesAndLayoutsComeAndGoWithoutGrowth)
{
    const auto liveOneRound = [this] (int round)
    {
        constexpr double sampleRates[] { 44100.0, 96000.0, 48000.0 };

        const auto second = load();
        const auto third = load();
        std::list<AudioThread> audioThreads;

        for (auto* instance : { plugin.get(), second.get(), third.get() })
        {
            host::activate (*instance, 1 + round % 2, sampleRates[round % 3]);
            audioThreads.emplace_back (*instance);
        }

        for (int opening = 0; opening < 2; ++opening)
        {
            const host::PluginWindow window (*plugin), otherWindow (opening == 0 ? *second : *third);
            runFor (80);
        }

        for (const auto& audio : audioThreads)
        {
            EXPECT_GT (audio.numBlocks, 0);
            EXPECT_TRUE (audio.allFinite);
        }
    };

    const auto bytesAfter = [&] (int numRounds)
    {
        for (int round = 0; round < numRounds; ++round)
            liveOneRound (round);

        runFor (100);
        return getBytesInUse();
    };

    // The first rounds fill the caches of fonts and glyphs. One editor's display alone is 700 KB.
    const auto before = bytesAfter (6);
    const auto growth = bytesAfter (6) - before;
    RecordProperty ("growthInBytes", (int) growth);
    EXPECT_LT (growth, 200'000);
}

TEST_F (LifeInHost, TheEditorWorksInsideTheHostsWindow)
{
    const host::PluginWindow window (*plugin);
    ASSERT_EQ (window.getLocalBounds(), juce::Rectangle (967, 624));

    clickAt (window, powerButton);
    EXPECT_TRUE (runUntil ([this] { return textOf ("power") == "Off"; }));
}

TEST_F (LifeInHost, TheLibraryUnloadsWithAMenuOrDialogOpenAndLoadsAgain)
{
    // A copy, which no other thread has used.
    const juce::File bundle ("~/Brindle Q3.vst3");
    ASSERT_TRUE (host::getBuiltBundle().copyDirectoryTo (bundle));

    const auto removeWhileOpen = [&] (juce::Point<int> barButton, bool confirm)
    {
        plugin = host::loadPlugin (bundle);

        {
            const host::PluginWindow window (*plugin);
            clickAt (window, barButton);
            ASSERT_TRUE (runUntil ([] { return countWindowsOnScreen() > 1; }));

            // A save leaves the success message, and the timer that would close it.
            const auto pressReturnUntilSaved = [] { return user::pressKey ("Return"), versionFolder().exists(); };
            ASSERT_TRUE (! confirm || runUntil (pressReturnUntilSaved));
        }

        // No message is delivered between the editor's end and the plug-in's.
        plugin.reset();
    };

    plugin.reset();

    for (const auto& [barButton, confirm] :
         { std::pair { presetButton, false }, { saveButton, false }, { saveButton, true } })
    {
        runOnAPassingMessageThread ([&] { removeWhileOpen (barButton, confirm); });

        EXPECT_TRUE (unloadLibrary (bundle));
        EXPECT_TRUE (runUntil ([] { return countWindowsOnScreen() == 0; }));
        EXPECT_EQ (versionFolder().exists(), confirm);
        runFor (200);
    }
}
} // namespace brindle::test
