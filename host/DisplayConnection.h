#pragma once

#include <memory>

struct _XDisplay;

namespace brindle::host
{
/** A connection to the X display that makes it fit for JUCE windows, even without a window manager.
    Create it before JUCE is initialised.
*/
class DisplayConnection
{
public:
    DisplayConnection();

    /** Null if there is no display. */
    _XDisplay* get() const { return display.get(); }

private:
    std::unique_ptr<_XDisplay, int (*) (_XDisplay*)> display;
};
} // namespace brindle::host
