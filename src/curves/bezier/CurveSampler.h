#pragma once

#include <vector>

#include "curves/bezier/BezierCurve.h"

namespace Zelmor {

/// One walk along a measured curve that places samples by arc length and carries the normal from each to the next.
class CurveSampler {
public:
    explicit CurveSampler(const BezierCurve& curve) : curve(curve) {}

    std::vector<BezierPoint> AtStep(float step);
    /// The steps are used in turn, and the normals twist toward each node's. Steps that add up to nothing give no
    /// samples.
    std::vector<BezierPoint> AtSteps(const std::vector<float>& pattern);

private:
    int SegmentCount() const { return Count(curve.realCurveLengths()); }
    const BezierNode& Node(int index) const;
    std::vector<float> StepsBySegment(float step) const;
    std::vector<float> StepsToCover(const std::vector<float>& pattern) const;

    /// `nextStep` gives the step after each sample, or nothing to end the walk.
    template <class NextStep>
    void DivideCurveIntoSteps(int index, float hardEdgeTolerance, NextStep nextStep);
    void TwistTowardEnd(int index);
    void FinishStretched();
    void AddEndCorner();
    void Add(Vector3 position, Vector3 direction, Vector3 reference, const BezierNode& node);

    const BezierCurve& curve;
    std::vector<BezierPoint> samples;
    std::vector<float> segmentParameters;  // of the samples of the latest segment
    float rest = 0;                        // how far into the next segment its first sample falls
    float currentDistance = 0;
    float lastStep = 0;
};

}  // namespace Zelmor
