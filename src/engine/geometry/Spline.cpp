/*
 * Chains cubic curves through nodes and finds the point at a given distance along them. `SetNodes`
 * measures each curve once, and `SampleAt` relies on those lengths.
 */
#include "engine/geometry/Spline.h"

namespace Zelmor {

void Spline::SetNodes(std::vector<SplineNode> newNodes) {
    nodes = std::move(newNodes);
    curveLengths.clear();
    length = 0;
    for (int index = 0; index + 1 < Count(nodes); ++index) {
        length += curveLengths.emplace_back(Curve(index).GetLengthSimpsons());
    }
}

CubicBezier Spline::Curve(int index) const {
    const SplineNode& from = nodes[index];
    const SplineNode& to = nodes[index + 1];
    // Mirrors the outgoing control point: a node at 10 with its direction at 13 is entered from 7.
    return {from.position, from.direction, 2.0F * to.position - to.direction, to.position};
}

SplineSample Spline::SampleAt(float distance) const {
    if (curveLengths.empty()) return {};
    // With lengths 4 and 6, a distance of 7 becomes 3 on the second curve. The last curve keeps
    // any excess for the clamp below.
    int index = 0;
    while (index + 1 < Count(curveLengths) && distance > curveLengths[index]) distance -= curveLengths[index++];
    const CubicBezier curve = Curve(index);
    const float t = curve.FindTValue(Clamp(distance, 0, curveLengths[index]), curveLengths[index]);
    return {curve.DeCasteljausAlgorithm(t), curve.GetVelocity(t), Lerp(nodes[index].up, nodes[index + 1].up, t),
            Lerp(nodes[index].scale, nodes[index + 1].scale, t)};
}

}  // namespace Zelmor
