#include "tests/support/User.h"

#include "tests/support/MessageLoop.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace brindle::test
{
_XDisplay* getDisplay()
{
    static const host::DisplayConnection connection;
    return connection.get();
}

bool isOnTestDisplay()
{
    auto* display = getDisplay();
    return display != nullptr && DisplayWidth (display, 0) == 1920 && DisplayHeight (display, 0) == 1040;
}

int countWindowsOnScreen()
{
    auto* display = getDisplay();
    Window root = 0, parent = 0;
    Window* windows = nullptr;
    unsigned numWindows = 0;

    const auto isOnScreen = [display] (Window window)
    {
        XWindowAttributes attributes {};
        return XGetWindowAttributes (display, window, &attributes) != 0 && attributes.map_state == IsViewable;
    };

    // No window may go between being listed and being asked about.
    XGrabServer (display);
    XQueryTree (display, DefaultRootWindow (display), &root, &parent, &windows, &numWindows);
    const auto count = std::count_if (windows, windows + numWindows, isOnScreen);
    XUngrabServer (display);
    XFlush (display);
    XFree (windows);
    return (int) count;
}

namespace user
{
namespace
{
void deliver()
{
    XSync (getDisplay(), False);

    // Once JUCE's own connection has an answer from the server, it also has the events sent before it.
    juce::Desktop::getMousePosition();

    // A click may post a message that ends a modal state, which posts another in turn.
    for (int round = 0; round < 4; ++round)
        deliverEvents();
}

void sendButton (unsigned button, bool down)
{
    XTestFakeButtonEvent (getDisplay(), button, down, CurrentTime);
}

void sendKey (KeySym symbol, bool down)
{
    XTestFakeKeyEvent (getDisplay(), XKeysymToKeycode (getDisplay(), symbol), down, CurrentTime);
}

void strike (KeySym symbol)
{
    const auto needsShift = XkbKeycodeToKeysym (getDisplay(), XKeysymToKeycode (getDisplay(), symbol), 0, 0) != symbol;

    if (needsShift)
        sendKey (XK_Shift_L, true);

    sendKey (symbol, true);
    sendKey (symbol, false);

    if (needsShift)
        sendKey (XK_Shift_L, false);

    deliver();
}
} // namespace

void moveTo (juce::Point<int> screenPosition)
{
    // A round trip first, so that the windows are where JUCE has put them.
    deliver();
    XTestFakeMotionEvent (getDisplay(), 0, screenPosition.x, screenPosition.y, CurrentTime);
    deliver();
}

void moveTo (const juce::Component& component)
{
    moveTo (component.getScreenBounds().getCentre());
}

void press()
{
    sendButton (Button1, true);
    deliver();
}

void release()
{
    sendButton (Button1, false);
    deliver();
}

void click()
{
    press();
    release();
}

void click (const juce::Component& component)
{
    moveTo (component);
    click();
}

void doubleClick (const juce::Component& component)
{
    moveTo (component);

    // All at once, so that a slow build cannot make two single clicks of it.
    for (const auto down : { true, false, true, false })
        sendButton (Button1, down);

    deliver();
}

void drag (const juce::Component& component, juce::Point<int> distance)
{
    const auto start = component.getScreenBounds().getCentre();

    moveTo (start);
    press();
    moveTo (start + distance / 2);
    moveTo (start + distance);
    release();
}

void turnWheelUp (const juce::Component& component)
{
    moveTo (component);
    sendButton (Button4, true);
    sendButton (Button4, false);
    deliver();
}

void pressKey (const char* name)
{
    strike (XStringToKeysym (name));
}

void type (const juce::String& text)
{
    for (const auto character : text.toStdString())
        strike ((KeySym) character);
}
} // namespace user
} // namespace brindle::test
