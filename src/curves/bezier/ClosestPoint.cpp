#include "curves/bezier/ClosestPoint.h"

namespace Zelmor {
namespace {

/// The straight steps between samples; step `i` starts at sample `i`.
struct Polyline {
    std::span<const BezierPoint> samples;
    bool loop;

    int Wrapped(int index) const { return (index + Count(samples)) % Count(samples); }
    Vector3 Point(int index) const { return samples[Wrapped(index)].globalPosition; }
    bool HasStep(int step) const { return loop || (step >= 0 && step + 1 < Count(samples)); }
    Vector3 Direction(int step) const { return Normalized(Point(step + 1) - Point(step)); }

    /// The normal of the plane between a step and its neighbour. An end or a sharp turn is cut square.
    Vector3 JointNormal(int step, int neighbour) const {
        const Vector3 direction = Direction(step);
        if (!HasStep(neighbour) || glm::dot(direction, Direction(neighbour)) <= 0) return direction;
        return Normalized(direction + Direction(neighbour));
    }

    /// Of the two steps that meet at a sample, the one that runs more toward `position`.
    int StepToward(int sample, Vector3 position) const {
        if (!HasStep(sample - 1)) return sample;
        if (!HasStep(sample)) return sample - 1;
        const Vector3 away = position - Point(sample);
        return Angle(away, -Direction(sample - 1)) < Angle(away, Direction(sample)) ? sample - 1 : sample;
    }
};

}  // namespace

PlaceBetweenSamples FindClosestPlace(std::span<const BezierPoint> samples, bool loop, Vector3 position) {
    const auto nearest = std::ranges::min_element(
        samples, {}, [&](const BezierPoint& sample) { return SquaredLength(sample.globalPosition - position); });
    const Polyline line{samples, loop};
    const int step = line.Wrapped(line.StepToward(static_cast<int>(nearest - samples.begin()), position));

    const float pastStart = glm::dot(position - line.Point(step), line.JointNormal(step, step - 1));
    const float beforeEnd = glm::dot(line.Point(step + 1) - position, line.JointNormal(step, step + 1));
    float fraction = 0;
    if (pastStart > 0) fraction = beforeEnd > 0 ? pastStart / (pastStart + beforeEnd) : 1;
    return {step, line.Wrapped(step + 1), fraction};
}

}  // namespace Zelmor
