/*
 * Turns a chain of markers into a Catmull-Rom curve that can be asked for a point by distance.
 * CurveExtract finds the markers and samples each portion, GetPathLength adds up the samples, and
 * GetPathPoint uses the stored lengths to pick a portion. The lengths are cached while points are
 * computed from the markers' present positions, so after a marker moves both steps must run again.
 * The line renderer is fed from points spaced evenly by distance.
 */
#include "tools/modes/RoadPath.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/CatmullRom.h"

namespace Zelmor {

float RoadPath::CatmullInterpolate(float y0, float y1, float y2, float y3, float mu) {
    return CatmullRom(Vector3(y0), Vector3(y1), Vector3(y2), Vector3(y3), mu).x;
}

void RoadPath::OnCreated() {
    CurveExtract();
    roadLength = GetPathLength();
}

void RoadPath::INIT() {
    // An empty optional means the markers were not looked for yet, unlike an empty list, which
    // means that none were found.
    if (!roadPathPointList) roadLength = GetPathLength();
}

void RoadPath::CurveExtract() {
    roadPathPointList = Owner().GetComponentsInChildren<RoadPathPoint>();
    // Without markers the ends keep their defaults, and PortionCount is -1, so the loops over
    // portions do not run.
    if (roadPathPointList->empty()) return;
    startPosition = Marker(0).Owner().Position();
    endPosition = Marker(PortionCount()).Owner().Position();

    // Keeps the divisor at 1 or more. A precision of 10 gives 11 samples, at 0, 0.1 and so on up
    // to 1.
    const auto segments = static_cast<float>(std::max(pathPrecision, 1));
    for (int portion = 0; portion < PortionCount(); ++portion) {
        std::vector<Vector3>& samples = Marker(portion).segmentsPositions;
        samples.clear();
        for (int sample = 0; sample <= pathPrecision; ++sample) {
            samples.push_back(CurveInterpolation(portion, static_cast<float>(sample) / segments));
        }
    }
}

Vector3 RoadPath::CurveInterpolation(int portion, float t) const {
    const Vector3 from = Marker(portion).Owner().Position();
    const Vector3 to = Marker(portion + 1).Owner().Position();
    // The first and last portions lack an outer neighbour, so one is mirrored: from 0 to 10, the
    // point before is -10.
    const Vector3 before = portion > 0 ? Marker(portion - 1).Owner().Position() : from - (to - from);
    const Vector3 after = portion + 1 < PortionCount() ? Marker(portion + 2).Owner().Position() : to + (to - from);
    return CatmullRom(before, from, to, after, t);
}

float RoadPath::GetPathLength() {
    if (!roadPathPointList) CurveExtract();
    float length = 0;
    for (int portion = 0; portion < PortionCount(); ++portion) {
        RoadPathPoint& marker = Marker(portion);
        marker.segmentsLength.clear();
        marker.splinePortionLength = 0;
        for (int sample = 1; sample < Count(marker.segmentsPositions); ++sample) {
            const float segment = glm::distance(marker.segmentsPositions[sample - 1], marker.segmentsPositions[sample]);
            marker.segmentsLength.push_back(segment);
            marker.splinePortionLength += segment;
        }
        length += marker.splinePortionLength;
    }
    return length;
}

Vector3 RoadPath::GetPathPoint(float distance) const {
    if (distance < 0) return startPosition;
    if (distance >= roadLength) return endPosition;
    for (int portion = 0; portion < PortionCount(); ++portion) {
        const float length = Marker(portion).splinePortionLength;
        // With portions of 10 and 20, a distance of 15 leaves 5 for the second, so t is 0.25. This
        // t is a share of the length, so equal distances are only roughly equal steps along the
        // curve.
        if (distance < length) return CurveInterpolation(portion, distance / length);
        distance -= length;
    }
    // Reached when rounding in the subtractions leaves a small remainder past the last portion.
    return endPosition;
}

void RoadPath::InitLineRenderer(float step) {
    lineSegmentPoints.clear();
    if (roadLength <= 0) return;
    // A step that is lost in the rounding would never reach the end.
    const bool advances = step >= roadLength * std::numeric_limits<float>::epsilon();
    float distance = 0;
    do {
        lineSegmentPoints.push_back({GetPathPoint(distance), distance});
        distance += step;
    } while (advances && distance < roadLength);
    // The end is added whatever the step: a length of 10 with a step of 4 gives points at 0, 4, 8
    // and 10.
    lineSegmentPoints.push_back({endPosition, roadLength});
}

void RoadPath::UpdateLineRenderer(float start, float end, float step) {
    if (step <= 0 || !line) return;
    // The exchange stores the new step and returns the old, so the points are rebuilt only when
    // the step changes.
    if (std::exchange(linerendererPrecision, step) != step) InitLineRenderer(step);

    std::vector<Vector3> positions;
    for (const auto& [pos, distance] : lineSegmentPoints) {
        if (distance <= start || distance >= end) continue;
        // The line begins exactly at `start`, between two stored points if need be. With points at
        // 0, 4, 8 and 10, a start of 1 and an end of 9 give 1, 4 and 8.
        if (positions.empty()) positions.push_back(GetPathPoint(start));
        positions.push_back(pos);
    }
    if (line->material) line->material->tiling = {2 * Count(positions), 1};
    line->Owner().SetActive(!positions.empty());
    line->positions = std::move(positions);
}

}  // namespace Zelmor
