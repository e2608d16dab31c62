#pragma once

#include <vector>

#include "curves/bezier/BezierCurve.h"
#include "engine/geometry/Spline.h"

namespace Zelmor {

/// A stretch of a course, by distance from its start.
struct Span {
    float from = 0;
    float to = 0;

    float Length() const { return to - from; }
};

/// The shape of a portion's centre line. It starts at the origin along z, and is level at both ends.
struct Course {
    float length = 0;  // seen from above
    float turn = 0;    // degrees to the right
    float rise = 0;
    float rampLength = length;  // the rise is over by here

    bool IsStraight() const { return turn == 0 && rise == 0; }
    Vector3 PointAt(float distance) const;
    Quaternion HeadingAt(float distance) const;
    /// A line `height` above the course, which climbs by a further `arch` in its middle.
    std::vector<SplineNode> Nodes(Span span, float height = 0, float arch = 0) const;
};

/// A path through these nodes, as a new child.
Ref<BezierCurve> AddCurve(SceneObject& parent, const std::vector<SplineNode>& nodes);

}  // namespace Zelmor
