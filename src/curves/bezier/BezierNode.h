#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

enum class NodeType { Free, Aligned, Mirrored, Corner };

/// Marks a child of a node as one of its two control points.
class BezierControlNode : public Component {};

/// A point that a `BezierCurve` passes through. It sits on a direct child of the curve's object.
class BezierNode : public Component {
public:
    NodeType nodeType = NodeType::Free;
    Ref<BezierControlNode> controlPointStart;  // outgoing: the first one found below the node
    Ref<BezierControlNode> controlPointEnd;    // incoming: the last one
    bool hardEdge = false;                     // a sample falls exactly here
    bool ignoreNormals = false;
    bool forceTangent = false;
    Vector3 newTangent = kUp;  // in the world
    float roll = 0;            // degrees

    // Derived by UpdateTangent; in the curve's frame but for the last.
    Vector3 normal = kUp;
    Vector3 tangent = kZero;
    Quaternion orientation;
    Quaternion worldOrientation;

    void OnCreated() override { FindControlPoints(); }
    void FindControlPoints();
    void UpdateTangent(Vector3 worldTangent);
};

}  // namespace Zelmor
