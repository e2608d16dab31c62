#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

/// One cubic segment from `p0` to `p3`. Parameters outside 0..1 lie on its extension.
struct CubicBezier {
    Vector3 p0;
    Vector3 p1;
    Vector3 p2;
    Vector3 p3;

    Vector3 DeCasteljausAlgorithm(float t) const;
    /// Nudged inward at an end whose control point lies on it, where it would be zero.
    Vector3 DeCasteljausAlgorithmDerivative(float t) const;
    /// The unit direction of travel.
    Vector3 GetVelocity(float t) const { return Normalized(DeCasteljausAlgorithmDerivative(t)); }
    float GetArcLengthIntegrand(float t) const { return glm::length(DeCasteljausAlgorithmDerivative(t)); }
    /// Negative for a reversed interval.
    float GetLengthSimpsons(float tStart = 0, float tEnd = 1) const;
    /// The parameter at arc length `distance`, to about 0.001; 0 on a segment without length.
    float FindTValue(float distance, float totalLength) const;
};

}  // namespace Zelmor
