/*
 * Turns a course, given as a length, a turn and a rise, into points, headings and Bezier nodes,
 * and builds scene curves from such nodes. Nodes takes its samples from PointAt, so a change to
 * the bend or ramp there carries through to the curves that AddCurve makes.
 */
#include "content/track/Course.h"

namespace Zelmor {
namespace {

constexpr float kNodeSpacing = 4;  // at most, on a bent line
constexpr float kSlopeProbe = 0.0625F;

}  // namespace

Vector3 Course::PointAt(float distance) const {
    const float height = rise * glm::smoothstep(0.0F, rampLength, distance);
    // A straight course has to leave here, as a turn of zero would divide by zero below.
    if (turn == 0) return {0, height, distance};
    // Arc length over angle: 20 units through 90 degrees give a radius of about 12.7. A left turn
    // makes the radius negative, which flips x and leaves z pointing forward.
    const float radius = length / (turn * kDegreesToRadians);
    return {radius * (1 - std::cos(distance / radius)), height, radius * std::sin(distance / radius)};
}

Quaternion Course::HeadingAt(float distance) const {
    return Euler(0, turn * distance / length, 0);
}

std::vector<SplineNode> Course::Nodes(Span span, float height, float arch) const {
    const auto pointAt = [&](float distance) {
        // Squared below, the sine has no slope at either end, so an arched line leaves and meets
        // the course without a kink.
        const float swell = std::sin(kPi * (distance - span.from) / span.Length());
        return PointAt(distance) + kUp * (height + arch * swell * swell);
    };
    // A bent span of 10 gives 3 pieces of 3.33; a straight, flat one needs just its two ends.
    const int pieces = IsStraight() && arch == 0 ? 1 : CeilToInt(span.Length() / kNodeSpacing);
    const float spacing = span.Length() / static_cast<float>(pieces);
    std::vector<SplineNode> nodes;
    for (int index = 0; index <= pieces; ++index) {
        const float distance = span.from + spacing * static_cast<float>(index);
        const Vector3 slope = (pointAt(distance + kSlopeProbe) - pointAt(distance - kSlopeProbe)) / (2 * kSlopeProbe);
        // A third of the spacing is the handle length at which a cubic Bezier matches this slope
        // at its node. The direction is a point, not an offset, and AddCurve subtracts the
        // position again.
        nodes.push_back({.position = pointAt(distance), .direction = pointAt(distance) + slope * spacing / 3.0F});
    }
    return nodes;
}

Ref<BezierCurve> AddCurve(SceneObject& parent, const std::vector<SplineNode>& nodes) {
    const auto curve = parent.CreateChild("Curve");
    for (const SplineNode& source : nodes) {
        const Vector3 handle = source.direction - source.position;
        const auto node = curve->CreateChild("Node", source.position)->AddComponent<BezierNode>();
        node->controlPointStart = node->Owner().CreateChild("Out", handle)->AddComponent<BezierControlNode>();
        // The mirrored handle keeps the curve smooth through the node.
        node->controlPointEnd = node->Owner().CreateChild("In", -handle)->AddComponent<BezierControlNode>();
    }
    return curve->AddComponent<BezierCurve>();
}

}  // namespace Zelmor
