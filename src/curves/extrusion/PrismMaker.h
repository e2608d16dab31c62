#pragma once

#include "curves/extrusion/PolyExtruder.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

/// What the components that turn outlines into prisms have in common.
class PrismMaker : public Component, public PrismSettings {
public:
    Ref<SceneObject> meshParent;
    Ref<TXGameEvent> meshCreatedEvent;

    /// Simplifies the points from `firstIndex` to `lastIndex`, both included.
    static std::vector<Vector2> DouglasPeucker(const std::vector<Vector2>& points, int firstIndex, int lastIndex,
                                               float epsilon);
    static float PointLineDistance(Vector2 point, Vector2 start, Vector2 end) {
        return DistanceToLine({point, 0}, {start, 0}, {end, 0});
    }
    static float DistanceLineSegmentPoint(Vector3 a, Vector3 b, Vector3 p) { return DistanceToLine(p, a, b); }

protected:
    void AnnounceMesh() const;
};

}  // namespace Zelmor
