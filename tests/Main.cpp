#include "tests/support/ThrowawayHome.h"
#include "tests/support/User.h"

#include <gtest/gtest.h>

#include <csignal>

namespace
{
/** Lets every test start without presets or settings. */
class HomeCleaner final : public testing::EmptyTestEventListener
{
public:
    explicit HomeCleaner (const juce::File& homeFolder) : home (homeFolder) {}

    void OnTestEnd (const testing::TestInfo&) override
    {
        for (const auto& child : home.findChildFiles (juce::File::findFilesAndDirectories, false))
            child.deleteRecursively();
    }

private:
    juce::File home;
};
} // namespace

int main (int argc, char* argv[])
{
    // Makes a file-size limit a failed write, like a full disk, rather than the end of the process.
    std::signal (SIGXFSZ, SIG_IGN);

    const brindle::test::ThrowawayHome home;
    brindle::test::getDisplay();
    const juce::ScopedJuceInitialiser_GUI juceRuntime;

    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new HomeCleaner (home.folder));
    return RUN_ALL_TESTS();
}
