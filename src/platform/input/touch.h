#pragma once
// One finger on the screen as the game sees it in a frame.
#include "platform/core/math.h"

namespace wk {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // 0 is the mouse and the first finger; further fingers take the lowest free number.
    int fingerId = -1;
    // Canvas pixels, origin top left.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    bool operator==(const Touch&) const = default;
};

}  // namespace wk
