#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace Zelmor {

/// A closed outline; its last point joins the first.
using Ring = std::vector<Vector2>;

struct PlanarMesh {
    std::vector<Vector2> points;  // in the order of their first use
    std::vector<int> triangles;   // counter-clockwise, so they face +z
};

/// Positive when the ring runs counter-clockwise.
float SignedArea(const Ring& ring);
/// Zero for a ring without area.
Vector2 Centroid(const Ring& ring);

/// A ring that does not cross itself comes back as it is. Any other gives the outline around all of its loops, which
/// are joined by growing them a hair. Empty when it encloses nothing.
Ring SimpleContour(const Ring& ring);
/// Constrained Delaunay. Points are added only where outlines cross; an outline without area gives no triangle.
PlanarMesh TriangulatePolygon(const Ring& outline, const std::vector<Ring>& holes = {});

/// To the endless line through `start` and `end`, or to `start` when they coincide.
float DistanceToLine(Vector3 point, Vector3 start, Vector3 end);
/// Keeps both ends, and only those points between them that the line needs to stay within `tolerance`.
std::vector<Vector3> SimplifyLine(const std::vector<Vector3>& points, float tolerance);
std::vector<Vector3> SimplifyRing(std::vector<Vector3> points, float tolerance);

}  // namespace Zelmor
