#pragma once

#include "engine/core/Math.h"

namespace Zelmor {

/// A place on a path. Vectors whose name does not start with "global" are in the frame of the curve's object.
/// A stored sample has only its global position, tangents, global normal, rotations and distances; and its
/// `globalNormal` is still in the curve's frame.
struct BezierPoint {
    Vector3 position{};
    Vector3 globalPosition{};
    Vector3 tangent{};
    Vector3 globalTangent{};
    Vector3 normal{};
    Vector3 globalNormal{};
    Quaternion rotation;
    Quaternion globalRotation;
    Vector3 perpendicular{};  // to the right of travel
    Vector3 globalPerpendicular{};
    int currentPortionIndex = 0;       // written by the level
    float currentPortionDistance = 0;  // from the start of its curve
    Vector3 groundTangent{};           // in the frame of the curve's parent
    Vector3 globalGroundTangent{};
    float distance = 0;  // along the straight steps between samples
    /// Arc length: within its segment after a distance query, otherwise from the start of the curve or the track.
    float realDistance = 0;
    bool activeNormal = false;

    // Set by a closest-point query.
    float angleToNormal = 0;
    int prevPointIndex = 0;
    int nextPointIndex = 0;

    /// Derives both rotations from the tangents and normals; no rotation where those leave it open.
    void UpdateRotations();
};

enum class BEZIER_POINT_TYPE {
    POSITION,
    GLOBAL_POSITION,
    TANGENT,
    GLOBAL_TANGENT,
    NORMAL,
    GLOBAL_NORMAL,
    PERPENDICULAR,
    GLOBAL_PERPENDICULAR,
    GROUND_TANGENT,
    GLOBAL_GROUND_TANGENT,
    ROTATION,
    GLOBAL_ROTATION,
};

/// One of a point's vectors; a rotation comes as Euler angles.
Vector3 VectorOf(const BezierPoint& point, BEZIER_POINT_TYPE type);

}  // namespace Zelmor
