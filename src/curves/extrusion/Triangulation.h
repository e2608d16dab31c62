#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/geometry/Polygon.h"

namespace Zelmor {

class Triangulation {
public:
    /// Fills an outline at the given z with triangles that face -z. The result has no normals or texture coordinates.
    static MeshData triangulate(const Ring& points, const std::vector<Ring>& holes, float z) {
        const PlanarMesh planar = TriangulatePolygon(points, holes);
        MeshData mesh{.triangles = {planar.triangles.rbegin(), planar.triangles.rend()}};
        for (const Vector2& point : planar.points) mesh.positions.emplace_back(point, z);
        return mesh;
    }
};

}  // namespace Zelmor
