#pragma once

#include "host/DisplayConnection.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace brindle::test
{
/** The tests' own connection to the display. */
_XDisplay* getDisplay();

/** Whether that is the virtual display of scripts/with-display, rather than somebody's desktop. */
bool isOnTestDisplay();

/** How many top-level windows are on the screen, whoever made them. */
int countWindowsOnScreen();

/** Works the display's real pointer and keyboard. Each action returns once its events have been delivered. */
namespace user
{
void moveTo (juce::Point<int> screenPosition);
void moveTo (const juce::Component& component);
void press();
void release();
void click();
void click (const juce::Component& component);
void doubleClick (const juce::Component& component);
void drag (const juce::Component& component, juce::Point<int> distance);
void turnWheelUp (const juce::Component& component);

/** Presses and releases a key by its X name, such as "Return". */
void pressKey (const char* name);

/** Types ASCII text. */
void type (const juce::String& text);
} // namespace user
} // namespace brindle::test
