/*
 * Finds a node's control points and derives its directions in the frame of its parent, the curve.
 */
#include "curves/bezier/BezierNode.h"

#include "engine/scene/SceneObject.h"

namespace Zelmor {

void BezierNode::FindControlPoints() {
    const auto controls = Owner().GetComponentsInChildren<BezierControlNode>();
    if (controls.empty()) return;
    controlPointStart = controls.front();
    // A single control serves as both.
    controlPointEnd = controls.back();
}

void BezierNode::UpdateTangent(Vector3 worldTangent) {
    const SceneObject& curve = *Owner().Parent();
    if (forceTangent && !NearlyEqual(newTangent, kZero)) worldTangent = newTangent;
    // A zero tangent gives no direction, so the last one stays.
    if (!NearlyEqual(worldTangent, kZero)) tangent = curve.InverseTransformDirection(worldTangent);
    orientation = LookRotation(tangent) * Euler(0, 0, roll);
    worldOrientation = curve.Rotation() * orientation;
    normal = orientation * kUp;
}

}  // namespace Zelmor
