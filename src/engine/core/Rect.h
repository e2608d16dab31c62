#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

/// An axis-aligned rectangle; `min` is the bottom left corner.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5F; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace Zelmor
