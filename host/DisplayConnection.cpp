#include "host/DisplayConnection.h"

#include <X11/Xlib.h>

namespace brindle::host
{
DisplayConnection::DisplayConnection() : display (XOpenDisplay (nullptr), XCloseDisplay)
{
    if (display == nullptr)
        return;

    // JUCE counts on a window manager to have made these, and dies with BadAtom if none has.
    for (const auto* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
                              "_NET_WM_PING", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_WINDOW_TYPE" })
        XInternAtom (display.get(), name, False);
}
} // namespace brindle::host
