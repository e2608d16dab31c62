#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"

namespace Zelmor {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

/// A triangle (a, b, c) runs clockwise seen from its front, so that `cross(b - a, c - a)` points out of that side.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // these three are empty or hold one entry for each position
    std::vector<Vector2> uvs;
    std::vector<Color> colors;   // multiplied with the material's colour
    std::vector<int> triangles;  // three indices each

    /// Each vertex gets the mean normal of the triangles that use it, weighted by their areas.
    void RecalculateNormals();
    /// Colours are left as they are. A mirroring matrix turns the triangles over, so that they still face out.
    void Transform(const Matrix4& matrix);
};

/// Triangles to draw or to collide with. To change one, change a copy of its `Data` and `Set` that.
class Mesh {
public:
    /// Missing normals are calculated. Lists of unequal length and indices out of range are errors.
    static MeshPtr Create(MeshData data = {});

    void Set(MeshData newData);
    void Clear() { Set({}); }

    const MeshData& Data() const { return data; }
    const Bounds& LocalBounds() const { return bounds; }
    int VertexCount() const { return Count(data.positions); }
    int TriangleCount() const { return Count(data.triangles) / 3; }
    /// Changes with every `Set`, and is never the same for two different contents.
    std::uint64_t Revision() const { return revision; }

private:
    MeshData data;
    Bounds bounds;
    std::uint64_t revision = 0;
};

/// Whether the matrix turns a shape inside out.
bool IsMirroring(const Matrix4& matrix);
/// Turns normals as `matrix` turns their surfaces. It does not keep their length.
glm::mat3 NormalMatrix(const Matrix4& matrix);

}  // namespace Zelmor
