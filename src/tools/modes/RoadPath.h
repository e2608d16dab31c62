#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class LineRenderer;

class Road : public Component {
public:
    Ref<LineRenderer> line;
    Vector3 startPosition = kZero;
    Vector3 endPosition = kZero;
    float roadLength = 0;

    virtual void INIT() {}
};

/// A marker that a road runs through. The road fills it with the portion from here to the next marker.
class RoadPathPoint : public Component {
public:
    std::vector<Vector3> segmentsPositions;  // both markers included
    std::vector<float> segmentsLength;
    float splinePortionLength = 0;
};

struct LineSegmentPoint {
    Vector3 pos;
    float distance;
};

/// A smooth road through the active markers on and under its object, in tree order. It is sampled once, at creation.
class RoadPath : public Road {
public:
    Color pathColor{1, 0, 0, 1};  // for views that show the samples
    int pathPrecision = 10;       // segments in a portion

    /// One coordinate of the curve, which passes through `y1` at 0 and `y2` at 1.
    static float CatmullInterpolate(float y0, float y1, float y2, float y3, float mu);

    void OnCreated() override;
    /// For a road that is needed before its creation step.
    void INIT() override;

    float GetPathLength();
    /// A distance beyond either end gives that end.
    Vector3 GetPathPoint(float distance) const;
    /// Shows the road on `line`, from `start` to the last multiple of `step` before `end`.
    void UpdateLineRenderer(float start, float end, float step);
    void UpdateObstaclePositions(float /*speed*/) {}

private:
    void CurveExtract();
    int PortionCount() const { return roadPathPointList ? Count(*roadPathPointList) - 1 : 0; }
    RoadPathPoint& Marker(int index) const { return *roadPathPointList.value()[index]; }
    Vector3 CurveInterpolation(int portion, float t) const;
    void InitLineRenderer(float step);

    std::optional<std::vector<Ref<RoadPathPoint>>> roadPathPointList;
    std::vector<LineSegmentPoint> lineSegmentPoints;
    float linerendererPrecision = 0;  // the step of those points
};

}  // namespace Zelmor
