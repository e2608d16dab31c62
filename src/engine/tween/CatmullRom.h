#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

/// The uniform Catmull-Rom segment from `from` to `to`, at `t` in 0..1.
inline Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
    const Vector3 linear = to - before;
    const Vector3 square = 2.0F * before - 5.0F * from + 4.0F * to - after;
    const Vector3 cube = 3.0F * (from - to) + after - before;
    return from + 0.5F * t * (linear + t * (square + t * cube));
}

}  // namespace Zelmor
