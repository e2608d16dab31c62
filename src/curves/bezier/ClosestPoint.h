#pragma once

#include <span>

#include "curves/bezier/BezierPoint.h"

namespace Zelmor {

struct PlaceBetweenSamples {
    int previous;
    int next;
    float fraction;  // 0..1
};

/// Where `position` lies along a line of two or more samples. Each step owns the space between the planes that bisect
/// its two joints, so the answer runs on smoothly from one step to the next, on the outside of a bend too.
PlaceBetweenSamples FindClosestPlace(std::span<const BezierPoint> samples, bool loop, Vector3 position);

}  // namespace Zelmor
