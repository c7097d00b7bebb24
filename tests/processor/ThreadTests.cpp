#include "tests/support/Audio.h"
#include "tests/support/EditorFixture.h"

namespace brindle::test
{
using Threads = EditorFixture;

TEST_F (Threads, PresetsUndoAndRestoresGoOnWhileAudioAndAutomationRun)
{
    writePresetFiles ({ { "Kick.xml", 1 } });
    const auto block = saveState (processor);

    host::activate (processor, 2, 48000.0);
    const AudioThread audio (processor);

    for (int round = 0; round < 50 || audio.numBlocks < 500; ++round)
    {
        processor.loadFactoryPreset (processor.getFactoryPresetNames()[round % 8]);
        ASSERT_TRUE (processor.loadUserPreset ("Kick"));
        edit ("clip", (float) (round % 100));
        processor.undo();
        processor.undo();
        processor.redo();
        restoreState (processor, round % 2 == 0 ? block : saveState (processor));

        if (round % 10 == 0)
            deliverEvents();
    }

    EXPECT_TRUE (audio.allFinite);
    EXPECT_FALSE (processor.isSuspended());
}
} // namespace brindle::test
