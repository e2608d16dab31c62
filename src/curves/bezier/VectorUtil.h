#pragma once

#include "engine/core/Math.h"

namespace Zelmor::VectorUtil {

/// Onto the endless line through the two; `segmentStart` when they are one point.
inline Vector3 ProjectPoint(Vector3 point, Vector3 segmentStart, Vector3 segmentEnd) {
    const Vector3 direction = Normalized(segmentEnd - segmentStart);
    return segmentStart + direction * glm::dot(point - segmentStart, direction);
}

/// Brings a point of that line back between the two.
inline Vector3 ClampProjection(Vector3 point, Vector3 start, Vector3 end) {
    const float toStart = SquaredLength(point - start);
    const float toEnd = SquaredLength(point - end);
    if (std::max(toStart, toEnd) <= SquaredLength(start - end)) return point;
    return toStart > toEnd ? end : start;
}

inline Vector3 ClampPoint(Vector3 point, Vector3 segmentStart, Vector3 segmentEnd) {
    return ClampProjection(ProjectPoint(point, segmentStart, segmentEnd), segmentStart, segmentEnd);
}

}  // namespace Zelmor::VectorUtil
