/*
 * Opens the processor's editor in a real window before each test, closes it afterwards, and finds
 * its controls by name.
 */
#pragma once

#include "editor/BrindleGUI.h"
#include "tests/support/Components.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/ProcessorFixture.h"
#include "tests/support/User.h"
#include "topbar/MenuBar.h"

namespace brindle::test
{
/** A new processor with its editor open on the screen, at 967 x 624. */
class EditorFixture : public ProcessorFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (isOnTestDisplay()) << "Run this through scripts/with-display.";
        openEditor();
    }

    void TearDown() override
    {
        closeEditor();
        deliverEvents();
    }

    static void show (juce::Component& window)
    {
        window.setTopLeftPosition (100, 20);
        window.setOpaque (true);
        window.addToDesktop (0);
        window.setVisible (true);
        window.toFront (true);
        // Parks the pointer outside the window, which at 967 x 624 ends at 1067, 644, so that it
        // rests on no control.
        user::moveTo ({ 1900, 1020 });
    }

    void openEditor()
    {
        // The old editor goes first, since the reset below would delete it only after the new one
        // was made.
        closeEditor();
        editor.reset (processor.createEditor());
        show (*editor);
    }

    void closeEditor() { editor.reset(); }

    BrindleGUI& panel() const { return find<BrindleGUI> (*editor); }
    juce::Slider& knob (const char* name) const { return find<juce::Slider> (panel(), name); }
    juce::Button& button (const char* name) const { return find<juce::Button> (*editor, name); }

    juce::Label& labelOf (const char* knobName) const
    {
        const auto knobs = findAll<juce::Slider> (panel());
        // Pairs the nth knob with the nth label, so the panel must add both in the same order. An
        // unknown name throws in knob.
        return *findAll<juce::Label> (panel())[(size_t) (std::ranges::find (knobs, &knob (knobName)) - knobs.begin())];
    }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace brindle::test
