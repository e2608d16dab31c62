/*
 * Simplifies part of a flat line and raises the event for a new mesh, if one is set.
 */
#include "curves/extrusion/PrismMaker.h"

namespace Zelmor {

std::vector<Vector2> PrismMaker::DouglasPeucker(const std::vector<Vector2>& points, int firstIndex, int lastIndex,
                                                float epsilon) {
    std::vector<Vector3> line;
    // Both indices are included, and one outside the points throws.
    for (int index = firstIndex; index <= lastIndex; ++index) line.emplace_back(points.at(index), 0);
    line = SimplifyLine(line, epsilon);
    return {line.begin(), line.end()};
}

void PrismMaker::AnnounceMesh() const {
    if (meshCreatedEvent) meshCreatedEvent->Raise();
}

}  // namespace Zelmor
