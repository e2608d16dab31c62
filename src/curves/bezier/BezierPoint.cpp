/*
 * Derives a point's rotations from its directions and picks out single vectors by type.
 */
#include "curves/bezier/BezierPoint.h"

namespace Zelmor {

void BezierPoint::UpdateRotations() {
    // Looking along a direction needs an up that differs from it, and neither may be zero. The
    // global pair decides for both rotations, so all four vectors must be set before the call.
    const bool isOpen = NearlyEqual(globalTangent, globalNormal) || NearlyEqual(globalTangent, kZero) ||
                        NearlyEqual(globalNormal, kZero);
    rotation = isOpen ? kNoRotation : LookRotation(tangent, normal);
    globalRotation = isOpen ? kNoRotation : LookRotation(globalTangent, globalNormal);
}

Vector3 VectorOf(const BezierPoint& point, BEZIER_POINT_TYPE type) {
    using enum BEZIER_POINT_TYPE;
    switch (type) {
        case POSITION:
            return point.position;
        case GLOBAL_POSITION:
            return point.globalPosition;
        case TANGENT:
            return point.tangent;
        case GLOBAL_TANGENT:
            return point.globalTangent;
        case NORMAL:
            return point.normal;
        case GLOBAL_NORMAL:
            return point.globalNormal;
        case PERPENDICULAR:
            return point.perpendicular;
        case GLOBAL_PERPENDICULAR:
            return point.globalPerpendicular;
        case GROUND_TANGENT:
            return point.groundTangent;
        case GLOBAL_GROUND_TANGENT:
            return point.globalGroundTangent;
        case ROTATION:
            // A quaternion does not fit a Vector3, so rotations are converted to angles.
            return ToEuler(point.rotation);
        case GLOBAL_ROTATION:
            return ToEuler(point.globalRotation);
    }
    // Reached only by a value outside the enum, as every enumerator returns above.
    return kZero;
}

}  // namespace Zelmor
