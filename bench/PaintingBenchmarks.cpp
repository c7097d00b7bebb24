#include "editor/BrindleGUI.h"
#include "host/DrumLoop.h"
#include "host/HostedPlugin.h"

#include <benchmark/benchmark.h>

namespace brindle::bench
{
namespace
{
/** The panel at its default size with the meters lit, and what the window would repaint of it. */
struct Scene
{
    Scene()
    {
        auto loop = host::makeDrumLoop();
        loop.samples.setSize (2, host::maxBlockSize, true);
        host::render (processor, loop);

        panel.setSize (screen.getWidth(), screen.getHeight());
        paint (screen.getBounds());
    }

    void paint (const juce::RectangleList<int>& region)
    {
        juce::Graphics g (screen);
        g.reduceClipRegion (region);
        panel.paintEntireComponent (g, true);
    }

    const juce::Rectangle<int> rightPanel { 751, 72, 187, 477 }, display { 182, 88, 546, 326 },
        attackKnobAndLabel { 37, 119, 114, 112 };

    BrindleAudioProcessor processor;
    BrindleGUI panel { processor };
    juce::Image screen { juce::Image::RGB, 967, 568, true };
};

void idleTick (benchmark::State& state)
{
    Scene scene;

    while (state.KeepRunning())
        scene.paint (scene.rightPanel);
}

void knobStep (benchmark::State& state)
{
    Scene scene;
    juce::RectangleList<int> region;

    for (const auto area : { scene.rightPanel, scene.display, scene.attackKnobAndLabel })
        region.add (area);

    for (int step = 0; state.KeepRunning(); ++step)
    {
        scene.processor.setParameterValue (ParameterIds::attack, (float) (step % 100) * 0.1f);
        scene.paint (region);
    }
}

void fullRepaint (benchmark::State& state)
{
    Scene scene;

    while (state.KeepRunning())
        scene.paint (scene.screen.getBounds());
}

BENCHMARK (idleTick)->Unit (benchmark::kMicrosecond);
BENCHMARK (knobStep)->Unit (benchmark::kMicrosecond);
BENCHMARK (fullRepaint)->Unit (benchmark::kMicrosecond);
} // namespace
} // namespace brindle::bench
