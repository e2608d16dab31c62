#pragma once

#include <vector>

#include "engine/geometry/CubicBezier.h"
#include "engine/scene/Component.h"

namespace Zelmor {

struct SplineNode {
    Vector3 position;
    Vector3 direction;    // the outgoing control point; the incoming one mirrors it
    Vector2 scale{1, 1};  // of the cross-section: across, up
    Vector3 up = kUp;
};

struct SplineSample {
    Vector3 location = kZero;
    Vector3 tangent = kForward;
    Vector3 up = kUp;
    Vector2 scale{1, 1};

    Quaternion Rotation() const { return LookRotation(tangent, up); }
};

/// A smooth line in its object's own space, for meshes to be bent along.
class Spline : public Component {
public:
    explicit Spline(std::vector<SplineNode> nodes = {}) { SetNodes(std::move(nodes)); }

    const std::vector<SplineNode>& Nodes() const { return nodes; }
    void SetNodes(std::vector<SplineNode> newNodes);
    float Length() const { return length; }
    /// The distance is clamped to the spline.
    SplineSample SampleAt(float distance) const;

private:
    CubicBezier Curve(int index) const;

    std::vector<SplineNode> nodes;
    std::vector<float> curveLengths;
    float length = 0;
};

}  // namespace Zelmor
