/*
 * Measures what it costs to keep the editor's panel up to date, from an idle tick to a full
 * repaint. Each benchmark builds its own Scene, whose constructor activates the processor, sizes
 * the panel, attaches the screen and runs one tick, so that first update is over before timing
 * starts.
 */
#include "editor/BrindleGUI.h"
#include "host/HostedPlugin.h"
#include "tests/support/Screen.h"

#include <benchmark/benchmark.h>

namespace brindle::bench
{
namespace
{
/** The panel at its default size, on a screen that paints what the panel asks for. */
struct Scene
{
    Scene()
    {
        host::activate (processor, 2, 48000.0);
        panel.setSize (967, 568);
        screen = &test::Screen::attachTo (panel);
        tick();
    }

    void tick()
    {
        // Calling the callback directly leaves out the wait for a real timer.
        panel.timerCallback();
        screen->update();
    }

    /** Brings the meters to a steady level. */
    void play (float level)
    {
        juce::AudioBuffer<float> audio (2, 4800);

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            std::fill_n (audio.getWritePointer (channel), audio.getNumSamples(), level);

        host::process (processor, audio);
    }

    BrindleAudioProcessor processor;
    BrindleGUI panel { processor };
    test::Screen* screen = nullptr;
};

void silentTick (benchmark::State& state)
{
    Scene scene;

    while (state.KeepRunning())
        scene.tick();
}

void tickWithMovingMeters (benchmark::State& state)
{
    Scene scene;

    for (int step = 0; state.KeepRunning(); ++step)
    {
        // The audio only prepares the next meter movement, so its processing is not timed.
        state.PauseTiming();
        scene.play (step % 2 == 0 ? 1.0f : 0.1f);
        state.ResumeTiming();

        scene.tick();
    }
}

void knobStep (benchmark::State& state)
{
    Scene scene;

    for (int step = 0; state.KeepRunning(); ++step)
    {
        // Goes from 0.0 to 9.9 in steps of 0.1 and then starts again, so the value differs from
        // one step to the next.
        scene.processor.setParameterValue (ParameterIds::attack, (float) (step % 100) * 0.1f);
        scene.tick();
    }
}

void fullRepaint (benchmark::State& state)
{
    Scene scene;
    scene.play (0.3f);

    while (state.KeepRunning())
    {
        scene.panel.repaint();
        scene.screen->update();
    }
}

BENCHMARK (silentTick)->Unit (benchmark::kMicrosecond);
BENCHMARK (tickWithMovingMeters)->Unit (benchmark::kMicrosecond);
BENCHMARK (knobStep)->Unit (benchmark::kMicrosecond);
BENCHMARK (fullRepaint)->Unit (benchmark::kMicrosecond);
} // namespace
} // namespace brindle::bench
