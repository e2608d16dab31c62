/*
 * Builds Bezier curve objects from plain lists of points, giving each point a node with one handle
 * on either side. AddOutline and AddPath differ in whether the curve closes and in roundness, and
 * AddCurve does the work for both.
 */
#include "content/test_scenes/Outlines.h"

namespace Zelmor {
namespace {

Ref<BezierCurve> AddCurve(const Ref<SceneObject>& parent, const std::vector<Vector3>& points, bool loop,
                          float roundness) {
    const auto object = parent->CreateChild("Curve");
    const int count = Count(points);
    // A loop wraps round, so the point before 0 of 4 is point 3; an open curve repeats its end
    // point instead.
    const auto pointAt = [&](int index) { return points[loop ? (index + count) % count : Clamp(index, 0, count - 1)]; };
    for (int index = 0; index < count; ++index) {
        const auto node = object->CreateChild("Node", points[index]);
        // A third of the Catmull-Rom tangent (next - previous) / 2; between neighbours at 0 and 6
        // the handle is 1 long.
        const Vector3 smooth = (pointAt(index + 1) - pointAt(index - 1)) / 6.0F;
        const auto straight = [&](int step) { return (pointAt(index + step) - points[index]) / 3.0F; };
        node->CreateChild("Out", Lerp(straight(1), smooth, roundness))->AddComponent<BezierControlNode>();
        node->CreateChild("In", Lerp(straight(-1), -smooth, roundness))->AddComponent<BezierControlNode>();
        const auto bezierNode = node->AddComponent<BezierNode>();
        bezierNode->hardEdge = roundness == 0;
        bezierNode->FindControlPoints();
    }
    Ref<BezierCurve> curve = object->AddComponent<BezierCurve>();
    curve->loop = loop;
    return curve;
}

}  // namespace

Ref<BezierCurve> AddOutline(const Ref<SceneObject>& parent, const Ring& points, float roundness) {
    std::vector<Vector3> inPlane;
    for (const Vector2& point : points) inPlane.emplace_back(point, 0);
    return AddCurve(parent, inPlane, /*loop=*/true, roundness);
}

Ref<BezierCurve> AddPath(const Ref<SceneObject>& parent, const std::vector<Vector3>& points) {
    return AddCurve(parent, points, /*loop=*/false, 1);
}

}  // namespace Zelmor
