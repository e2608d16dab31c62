/*
 * Walks a curve segment by segment and leaves a sample each time a step of arc length has been
 * covered. Both public calls first work out the steps, then hand the segments in turn to
 * DivideCurveIntoSteps, and last fit the ends. `rest`, `currentDistance` and `lastStep` carry the
 * walk over from one segment to the next, so the order of segments matters. The samples are moved
 * out while those three keep their values, so a sampler is good for one call.
 */
#include "curves/bezier/CurveSampler.h"

#include <numeric>

namespace Zelmor {
namespace {

constexpr int kMaxPatternSamples = 5001;
constexpr float kHardEdgeTolerance = 0.025F;  // of a step

Vector3 PerpendicularTo(Vector3 tangent, Vector3 reference) {
    return LookRotation(tangent, reference) * kUp;
}

}  // namespace

const BezierNode& CurveSampler::Node(int index) const {
    return *curve.bezierNodes()[index % curve.bezierNodes().size()];
}

template <class NextStep>
void CurveSampler::DivideCurveIntoSteps(int index, float hardEdgeTolerance, NextStep nextStep) {
    segmentParameters.clear();
    const float length = curve.realCurveLengths()[index];
    const CubicBezier segment = curve.Segment(index);
    // With steps of 4, nothing left over and no hard edge, a segment of 10 gets samples at 0, 4
    // and 8; `along` ends at 12, so `rest` is 2 and the next segment's first sample falls 2 into
    // it. A segment shorter than `rest` gets no sample and just uses up its length.
    float along = rest;
    while (along < length) {
        const std::optional<float> step = nextStep();
        if (!step) break;
        const float t = segment.FindTValue(along, length);
        // Each segment starts again from its node's normal; within it, the normal follows from the
        // sample before, so it turns only as the tangent does.
        const Vector3 reference = segmentParameters.empty() ? Node(index).normal : samples.back().globalNormal;
        Add(segment.DeCasteljausAlgorithm(t), segment.GetVelocity(t), reference, Node(index));
        segmentParameters.push_back(t);

        lastStep = *step;
        currentDistance += lastStep;
        along += lastStep;
        // At a hard edge the walk lands on the node, so that the next segment starts with a sample
        // exactly there. With a length of 10 and a step of 4, 12 is drawn back to 10 and 2 comes
        // off the distance; the tolerance also pulls a near miss such as 9.96 forward.
        if (Node(index + 1).hardEdge && length - along < lastStep * hardEdgeTolerance) {
            currentDistance -= along - length;
            along = length;
        }
    }
    rest = along - length;
}

std::vector<BezierPoint> CurveSampler::AtStep(float step) {
    const std::vector<float> steps = StepsBySegment(step);
    for (int index = 0; index < SegmentCount(); ++index) {
        DivideCurveIntoSteps(index, kHardEdgeTolerance, [&] { return steps[index]; });
    }
    if (curve.doStretch) FinishStretched();
    if (!curve.loop) AddEndCorner();
    return std::move(samples);
}

std::vector<BezierPoint> CurveSampler::AtSteps(const std::vector<float>& pattern) {
    const std::vector<float> steps = StepsToCover(pattern);
    auto next = steps.begin();
    for (int index = 0; index < SegmentCount(); ++index) {
        DivideCurveIntoSteps(index, 0, [&] { return next == steps.end() ? std::nullopt : std::optional(*next++); });
        // Has to run before the next segment clears `segmentParameters`.
        if (!curve.forceNormals) TwistTowardEnd(index);
    }
    if (curve.doStretch) FinishStretched();
    return std::move(samples);
}

/// Stretching gives each run of segments that ends at a hard edge a whole number of steps.
std::vector<float> CurveSampler::StepsBySegment(float step) const {
    std::vector<float> steps(SegmentCount(), step);
    if (!curve.doStretch) return steps;
    int runStart = 0;
    float runLength = 0;
    for (int index = 0; index < SegmentCount(); ++index) {
        runLength += curve.realCurveLengths()[index];
        if (!Node(index + 1).hardEdge) continue;
        // A run of 10 with a step of 3 gets 3 steps of 3.33; one shorter than half a step still
        // gets a single step. Segments after the last hard edge keep `step`.
        const float fitted = runLength / std::max(1.0F, std::nearbyint(runLength / step));
        if (fitted > 0) std::fill(steps.begin() + runStart, steps.begin() + index + 1, fitted);
        runStart = index + 1;
        runLength = 0;
    }
    return steps;
}

std::vector<float> CurveSampler::StepsToCover(const std::vector<float>& pattern) const {
    std::vector<float> steps;
    if (std::accumulate(pattern.begin(), pattern.end(), 0.0F) <= 0) return steps;
    float sum = 0;
    while (sum < curve.realCurveLength() && Count(steps) < kMaxPatternSamples) {
        sum += steps.emplace_back(pattern[steps.size() % pattern.size()]);
    }
    if (curve.doStretch && sum > curve.realCurveLength()) {
        // The pattern 2, 3 over a length of 11 gives 2, 3, 2, 3, 2, which is 12 in all; each
        // shrinks by 11/12 so that together they end where the curve does.
        for (float& step : steps) step *= curve.realCurveLength() / sum;
    }
    return steps;
}

void CurveSampler::TwistTowardEnd(int index) {
    if (segmentParameters.empty()) return;
    const BezierNode& end = Node(index + 1);
    const Vector3 endTangent = curve.Owner().InverseTransformDirection(curve.Segment(index).GetVelocity(1));
    const float twist = SignedAngle(PerpendicularTo(endTangent, samples.back().globalNormal), end.normal, end.tangent);
    auto sample = samples.end() - Count(segmentParameters);
    for (const float t : segmentParameters) {
        // The turn grows with the curve parameter: a twist of 40 turns a sample at 0.5 by 20, and
        // one at 0 not at all.
        sample->globalNormal = AngleAxis(twist * t, sample->tangent) * sample->globalNormal;
        ++sample;
    }
}

/// A loop drops a last sample that crowds its first; an open curve gets one on its very end.
void CurveSampler::FinishStretched() {
    if (samples.empty()) return;
    const float gap = glm::distance(samples.back().globalPosition, curve.endPosition());
    if (curve.loop) {
        if (gap < lastStep / 2 && samples.size() > 1) samples.pop_back();
    } else if (gap > 0 && curve.realCurveLengths().back() > 0) {
        const BezierNode& end = Node(SegmentCount());
        currentDistance = curve.realCurveLength();
        Add(curve.endPosition(), curve.Segment(SegmentCount() - 1).GetVelocity(1), end.normal, end);
    }
}

/// Two corner nodes on one spot end the curve with a sample exactly there.
void CurveSampler::AddEndCorner() {
    if (samples.empty()) return;
    const BezierNode& before = Node(SegmentCount() - 1);
    const bool areCorners = before.nodeType == NodeType::Corner && Node(SegmentCount()).nodeType == NodeType::Corner;
    if (!areCorners || !NearlyEqual(before.Owner().Position(), curve.endPosition())) return;
    currentDistance = curve.realCurveLength();
    // Nodes on one spot give no direction between them, so the tangent is taken from the last
    // sample to the end.
    Add(curve.endPosition(), Normalized(curve.endPosition() - samples.back().globalPosition),
        samples.back().globalNormal, before);
}

void CurveSampler::Add(Vector3 position, Vector3 direction, Vector3 reference, const BezierNode& node) {
    BezierPoint point;
    point.globalPosition = position;
    point.globalTangent = direction;
    point.tangent = curve.Owner().InverseTransformDirection(direction);
    point.globalNormal = curve.forceNormals ? curve.newNormal : PerpendicularTo(point.tangent, reference);
    point.activeNormal = !node.ignoreNormals;
    point.realDistance = currentDistance;
    if (!samples.empty())
        point.distance = samples.back().distance + glm::distance(samples.back().globalPosition, position);
    point.UpdateRotations();
    samples.push_back(point);
}

}  // namespace Zelmor
