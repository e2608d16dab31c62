/*
 * Finds points along a line; distances count in lengths of `direction`, which is not normalized
 * here.
 */
#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Zelmor
