#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace brindle::test
{
/** Stands in for the screen under a component: its pixels change only where a repaint was asked for.
    It sits where the component's cached image would, which is told of every repaint.
*/
class Screen final : private juce::CachedComponentImage
{
public:
    /** The component owns the result. It starts out fully painted. */
    static Screen& attachTo (juce::Component& component)
    {
        auto* screen = new Screen (component);
        component.setVisible (true);
        component.setCachedComponentImage (screen);
        screen->update();
        return *screen;
    }

    /** Paints all that was asked for since the last update, and returns that region. */
    juce::RectangleList<int> update()
    {
        const auto region = std::exchange (pending, {});
        uncover (region);
        return region;
    }

    /** Paints a region unasked, as when another window is taken off it. */
    void uncover (const juce::RectangleList<int>& region)
    {
        juce::Graphics g (pixels);

        if (g.reduceClipRegion (region))
            component.paintEntireComponent (g, true);
    }

    const juce::Image& getPixels() const { return pixels; }

private:
    explicit Screen (juce::Component& c) : component (c) {}

    void paint (juce::Graphics& g) override { g.drawImageAt (pixels, 0, 0); }
    void releaseResources() override {}
    bool invalidateAll() override { return invalidate (component.getLocalBounds()); }

    bool invalidate (const juce::Rectangle<int>& area) override
    {
        pending.add (area);
        return false;
    }

    juce::Component& component;
    juce::Image pixels { juce::Image::RGB, component.getWidth(), component.getHeight(), true };
    juce::RectangleList<int> pending;
};
} // namespace brindle::test
