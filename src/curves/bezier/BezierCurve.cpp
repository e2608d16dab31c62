/*
 * Measures a path of cubic segments, samples it, and answers queries by distance or by nearest
 * place. Init reads the nodes and segment lengths, and an extraction then updates the nodes'
 * directions and has CurveSampler produce the samples. Distance queries evaluate the segments
 * themselves and take only the normal from the samples. Segments follow the nodes live but lengths
 * and samples are stored, so extract again after moving a node.
 */
#include "curves/bezier/BezierCurve.h"

#include <numeric>

#include "curves/bezier/ClosestPoint.h"
#include "curves/bezier/CurveSampler.h"
#include "curves/bezier/VectorUtil.h"

namespace Zelmor {
namespace {

// Stands in for a step of zero or less, which could not advance along the curve.
constexpr float kDefaultStep = 0.1F;

/// Turns one direction toward another at an even rate.
Vector3 SlerpDirection(Vector3 from, Vector3 to, float t) {
    if (NearlyEqual(from, to)) return from;
    // Applies part of the turn between the two: at t = 0.5, directions 90 degrees apart give one
    // 45 degrees from each.
    return Slerp(kNoRotation, FromToRotation(from, to), t) * from;
}

}  // namespace

void BezierCurve::StartStep() {
    if (extractCurveAtStart || spawnTemplatesAtStart) {
        // Spawning needs samples, so either flag extracts now. Otherwise the curve is only
        // measured, and the first query samples it.
        CurveExtraction();
    } else {
        Init();
    }
}

std::vector<Ref<BezierNode>> BezierCurve::GetBezierNodes() const {
    std::vector<Ref<BezierNode>> found;
    // The order of the children is the order of travel.
    for (const auto& child : Owner().Children()) {
        if (const auto node = child->GetComponent<BezierNode>()) found.push_back(node);
    }
    return found;
}

void BezierCurve::Init() {
    nodes = GetBezierNodes();
    // Whoever calls this from a creation step comes before the nodes' own.
    for (const auto& node : nodes) node->FindControlPoints();
    // Without nodes, the start and end keep their last values, while the length below still
    // becomes 0.
    if (!nodes.empty()) {
        start = nodes.front()->Owner().Position();
        end = loop ? start : nodes.back()->Owner().Position();
    }
    length = GetCurveLength();
}

// Four nodes give three segments, or four in a loop. Fewer than two give none, even in a loop.
int BezierCurve::SegmentCount() const {
    if (Count(nodes) < 2) return 0;
    return loop ? Count(nodes) : Count(nodes) - 1;
}

CubicBezier BezierCurve::Segment(int index) const {
    const BezierNode& from = *nodes[index];
    // The wrap makes the closing segment: with four nodes, segment 3 runs from node 3 back to node
    // 0.
    const BezierNode& to = *nodes[(index + 1) % nodes.size()];
    return {from.Owner().Position(), from.controlPointStart->Owner().Position(), to.controlPointEnd->Owner().Position(),
            to.Owner().Position()};
}

// Also refreshes segmentLengths, but leaves the stored total to Init.
float BezierCurve::GetCurveLength() {
    segmentLengths.clear();
    for (int index = 0; index < SegmentCount(); ++index) segmentLengths.push_back(Segment(index).GetLengthSimpsons());
    return std::accumulate(segmentLengths.begin(), segmentLengths.end(), 0.0F);
}

void BezierCurve::UpdateBezierNodesNormals() {
    const int last = Count(nodes) - 1;
    if (last < 1) return;
    // Each node but the last faces along its outgoing segment. The last has none on an open curve,
    // so it takes the end of the segment before it, in a loop too.
    for (int index = 0; index < last; ++index) nodes[index]->UpdateTangent(Segment(index).GetVelocity(0));
    nodes[last]->UpdateTangent(Segment(last - 1).GetVelocity(1));
}

void BezierCurve::CurveExtraction() {
    if (usePattern) {
        CurveExtract(pattern, doStretch);
    } else {
        CurveExtract(curvePrecision, doStretch);
    }
    // Set before spawning, so that a distance query made while laying the row does not start
    // another extraction.
    curveExtracted = true;
    if (spawnTemplatesAtStart) SpawnTemplates();
}

bool BezierCurve::BeginExtraction(bool stretch) {
    doStretch = stretch;
    // Init comes first because the tangents are computed from the nodes it finds.
    Init();
    UpdateBezierNodesNormals();
    return !nodes.empty();
}

// Steps are authored in the curve's own units but lengths are measured in the world: at scale 2, a
// step of 0.1 becomes 0.2. The absolute value handles a mirrored curve, and a zero scale counts as
// 1 so that steps do not vanish.
float BezierCurve::StepScale() const {
    const float scale = std::abs(Owner().WorldScale().x);
    return scale == 0 ? 1 : scale;
}

std::vector<BezierPoint> BezierCurve::CurveExtract(float precision, bool stretch) {
    if (!BeginExtraction(stretch)) return {};
    samples = CurveSampler(*this).AtStep((precision > 0 ? precision : kDefaultStep) * StepScale());
    return samples;
}

std::vector<BezierPoint> BezierCurve::CurveExtract(const std::vector<float>& lengths, bool stretch) {
    if (!BeginExtraction(stretch)) return {};
    // Scales a copy, since the argument may be the authored pattern itself, which would otherwise
    // grow with each extraction.
    std::vector<float> scaled = lengths;
    for (float& step : scaled) step *= StepScale();
    samples = CurveSampler(*this).AtSteps(scaled);
    return samples;
}

std::vector<Vector3> BezierCurve::GetBezierPointList(BEZIER_POINT_TYPE bezierPointType) const {
    std::vector<Vector3> vectors;
    for (const BezierPoint& sample : samples) vectors.push_back(VectorOf(sample, bezierPointType));
    return vectors;
}

Vector3 BezierCurve::NormalAt(float distance) const {
    if (forceNormals) return newNormal;
    if (samples.empty()) return kUp;
    // Finds the first sample at or past the distance and blends from the one before it: between
    // samples at 2 and 4, distance 3 lies halfway. Outside the samples, the nearest end's normal
    // is used. Samples must be in order of realDistance, and the result is in the curve's frame.
    const auto next = std::ranges::lower_bound(samples, distance, {}, &BezierPoint::realDistance);
    if (next == samples.begin()) return next->globalNormal;
    const auto previous = std::prev(next);
    if (next == samples.end()) return previous->globalNormal;
    return SlerpDirection(previous->globalNormal, next->globalNormal,
                          InverseLerp(previous->realDistance, next->realDistance, distance));
}

BezierPoint BezierCurve::GetBezierPointAt(float distance) {
    if (!curveExtracted) CurveExtraction();
    BezierPoint point;
    // Fewer than two nodes make no segment, so only the position is filled in.
    if (segmentLengths.empty()) {
        point.globalPosition = start;
        return point;
    }

    distance = std::min(distance, length);
    int index = 0;
    float before = 0;
    // With lengths 3, 5 and 4, distance 7 ends in segment 1 with 4 left to go. A distance of
    // exactly 3 stays in segment 0, and the index bound keeps the end of the curve in the last
    // segment.
    while (index + 1 < Count(segmentLengths) && distance > before + segmentLengths[index]) {
        before += segmentLengths[index++];
    }
    const CubicBezier segment = Segment(index);
    const float t = segment.FindTValue(distance - before, segmentLengths[index]);
    const Vector3 velocity = segment.GetVelocity(t);
    const Ref<SceneObject> parent = Owner().Parent();

    point.globalPosition = segment.DeCasteljausAlgorithm(t);
    point.position = Owner().InverseTransformPoint(point.globalPosition);
    // The tangents are velocities, not unit vectors, and the perpendiculars below take on their
    // length.
    point.globalTangent = point.globalGroundTangent = velocity;
    point.tangent = Owner().InverseTransformDirection(velocity);
    point.groundTangent = parent ? parent->InverseTransformDirection(velocity) : velocity;
    point.normal = NormalAt(distance);
    point.globalNormal = Owner().TransformDirection(point.normal);
    point.perpendicular = glm::cross(point.normal, point.tangent);
    point.globalPerpendicular = glm::cross(point.globalNormal, point.globalTangent);
    point.realDistance = distance - before;
    point.currentPortionDistance = std::max(distance, 0.0F);
    // Must follow the tangents and normals it reads.
    point.UpdateRotations();
    return point;
}

std::optional<BezierPoint> BezierCurve::GetClosestBezierPoint(Vector3 position) {
    if (!curveExtracted) CurveExtraction();
    if (samples.empty()) return {};
    if (samples.size() == 1) return samples.front();

    const PlaceBetweenSamples place = FindClosestPlace(samples, loop, position);
    const float from = samples[place.previous].realDistance;
    // A next index of 0 is the closing step of a loop, whose far end is the full length and not
    // the first sample's distance. With length 20, a last sample at 19 and fraction 0.5, the place
    // is 19.5.
    const float to = place.next == 0 ? length : samples[place.next].realDistance;
    const float along = from + place.fraction * std::abs(to - from);

    BezierPoint point = GetBezierPointAt(along);
    point.angleToNormal = Angle(position - point.globalPosition, point.globalNormal);
    // Replaces the distance within the segment by the one from the start of the curve.
    point.realDistance = along;
    point.prevPointIndex = place.previous;
    point.nextPointIndex = place.next;
    return point;
}

Vector3 BezierCurve::GetNormal(Vector3 a, Vector3 b, Vector3 c) {
    return Normalized(glm::cross(b - a, c - a));
}

float BezierCurve::GetPercentageAlong(Vector3 a, Vector3 b, Vector3 c) {
    const float span = glm::length(b - c);
    if (span == 0) return 0;
    const float share = glm::length(b - a) / span;
    // On a line with b at 2 and c at 6, a at 0 gives -0.5 and a at 4 gives 0.5.
    return glm::dot(b - a, b - c) < 0 ? -share : share;
}

Vector3 BezierCurve::GetPoint(Vector3 p, Vector3 a, Vector3 b) {
    return VectorUtil::ProjectPoint(p, a, b);
}

Vector3 BezierCurve::FastCubicBezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    // The cubic Bernstein sum with u * u and t * t factored out; at t = 0.5 the weights are 1/8,
    // 3/8, 3/8 and 1/8.
    return (p0 * u + 3.0F * p1 * t) * u * u + (3.0F * p2 * u + p3 * t) * t * t;
}

}  // namespace Zelmor
