/*
 * Evaluates a cubic segment and its derivative, and measures arc length by integrating the
 * derivative's length. FindTValue inverts that measurement by Newton's method.
 */
#include "engine/geometry/CubicBezier.h"

namespace Zelmor {

Vector3 CubicBezier::DeCasteljausAlgorithm(float t) const {
    const float rest = 1 - t;
    // The four Bernstein terms in two groups; at t = 0.5 the points weigh 1/8, 3/8, 3/8 and 1/8.
    return (p0 * rest + 3 * t * p1) * (rest * rest) + (3 * rest * p2 + p3 * t) * (t * t);
}

Vector3 CubicBezier::DeCasteljausAlgorithmDerivative(float t) const {
    if (t == 0 && NearlyEqual(p0, p1)) t = 0.0001F;
    if (t == 1 && NearlyEqual(p2, p3)) t = 0.999F;
    // In differences, so that a segment far from the origin loses no precision.
    const float rest = 1 - t;
    return 3 * rest * rest * (p1 - p0) + 6 * rest * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

float CubicBezier::GetLengthSimpsons(float tStart, float tEnd) const {
    // Simpson's rule needs an even number of intervals, so that the inner weights run 4, 2, ... 4.
    constexpr int kIntervals = 20;
    const float step = (tEnd - tStart) / kIntervals;
    float sum = GetArcLengthIntegrand(tStart) + GetArcLengthIntegrand(tEnd);
    for (int k = 1; k < kIntervals; ++k) {
        sum += (k % 2 == 1 ? 4.0F : 2.0F) * GetArcLengthIntegrand(tStart + static_cast<float>(k) * step);
    }
    return step / 3 * sum;
}

float CubicBezier::FindTValue(float distance, float totalLength) const {
    constexpr int kMaxCorrections = 1001;
    constexpr float kTolerance = 0.001F;
    if (totalLength <= 0) return 0;
    float t = distance / totalLength;
    for (int correction = 0; correction < kMaxCorrections; ++correction) {
        const float speed = GetArcLengthIntegrand(t);
        // The length error divided by the speed is the Newton step; the small substitute avoids a
        // division by zero.
        const float next = t - (GetLengthSimpsons(0, t) - distance) / (speed == 0 ? 1e-5F : speed);
        if (std::abs(next - t) < kTolerance) break;
        t = next;
    }
    return t;
}

}  // namespace Zelmor
