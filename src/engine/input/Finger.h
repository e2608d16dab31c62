#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

/// One touch, from down to up. Positions are in screen pixels from the bottom left.
struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 startPosition;
    Vector2 previousPosition;  // on the frame before
    float age = 0;             // real seconds
    /// The system took the touch away, as when the app loses focus: it goes up, but is no tap, swipe or click.
    bool isCancelled = false;

    Vector2 ScreenDelta() const { return position - previousPosition; }
    Vector2 SwipeDelta() const { return position - startPosition; }
};

}  // namespace Zelmor
