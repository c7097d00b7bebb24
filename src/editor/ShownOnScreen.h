#pragma once

#include <optional>
#include <utility>

namespace brindle
{
/** What an area of the window shows, so that a timer can leave it alone while that is still right.

    A paint may cover only a strip of the area, so it never counts as having brought the area up to date.
*/
template <typename State>
class ShownOnScreen
{
public:
    /** For the timer, which must repaint the whole area if this returns true. */
    [[nodiscard]] bool changeTo (const State& state) { return std::exchange (shown, state) != state; }

    /** For paint(). If the state is not the one that the timer saw, the area may now show some of each. */
    void notePainted (const State& state)
    {
        if (shown != state)
            shown.reset();
    }

private:
    std::optional<State> shown;
};
} // namespace brindle
