#pragma once

#include "curves/bezier/BezierCurve.h"
#include "engine/geometry/Polygon.h"

namespace Zelmor {

/// A closed curve in the parent's x-y plane. With a `roundness` of 0 its sides are straight and its corners hard; 1
/// runs smoothly through the points.
Ref<BezierCurve> AddOutline(const Ref<SceneObject>& parent, const Ring& points, float roundness = 0);
/// A smooth open curve.
Ref<BezierCurve> AddPath(const Ref<SceneObject>& parent, const std::vector<Vector3>& points);

}  // namespace Zelmor
