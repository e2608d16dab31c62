/*
 * Keeps a mesh's lists, bounds and revision in step. New content enters through Set, which checks
 * it, fills in missing normals, measures it and numbers it. Transform works on bare MeshData
 * beforehand, using NormalMatrix and IsMirroring to keep normals and winding in agreement.
 */
#include "engine/geometry/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace Zelmor {
namespace {

/// Unlike `Normalized`, this keeps the direction of a tiny triangle's normal.
Vector3 UnitOrUp(Vector3 vector) {
    const float squaredLength = SquaredLength(vector);
    // A vertex that no triangle uses, or only triangles without area, has a zero sum and no
    // direction to keep.
    return squaredLength > 0 ? vector / std::sqrt(squaredLength) : kUp;
}

void Validate(const MeshData& data) {
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == data.positions.size(); };
    if (!fits(data.normals) || !fits(data.uvs) || !fits(data.colors)) {
        throw std::invalid_argument("a mesh needs one normal, uv and colour for each position, or none");
    }
    const auto isVertex = [&](int index) { return index >= 0 && index < Count(data.positions); };
    if (data.triangles.size() % 3 != 0 || !std::ranges::all_of(data.triangles, isVertex)) {
        throw std::invalid_argument("a mesh's triangles need three indices of its positions each");
    }
}

}  // namespace

void MeshData::RecalculateNormals() {
    normals.assign(positions.size(), kZero);
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const Vector3 a = positions.at(triangles[first]);
        // The cross product is twice as long as the triangle's area, so adding it unnormalised
        // gives the weighting by area.
        const Vector3 face = glm::cross(positions.at(triangles[first + 1]) - a, positions.at(triangles[first + 2]) - a);
        for (std::size_t corner = 0; corner < 3; ++corner) normals[triangles[first + corner]] += face;
    }
    std::ranges::transform(normals, normals.begin(), UnitOrUp);
}

void MeshData::Transform(const Matrix4& matrix) {
    const glm::mat3 forNormals = NormalMatrix(matrix);
    for (Vector3& position : positions) position = TransformPoint(matrix, position);
    for (Vector3& normal : normals) normal = UnitOrUp(forNormals * normal);
    if (!IsMirroring(matrix)) return;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        std::swap(triangles[first + 1], triangles[first + 2]);
    }
}

MeshPtr Mesh::Create(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Set(std::move(data));
    return mesh;
}

void Mesh::Set(MeshData newData) {
    // One counter serves all meshes, so a revision identifies content across meshes, and
    // MeshBender can use it as a key.
    static std::uint64_t lastRevision = 0;
    // Comes before any change, so a mesh keeps its old content and revision when this throws.
    Validate(newData);
    data = std::move(newData);
    if (data.normals.empty()) data.RecalculateNormals();
    bounds = {};
    for (const Vector3& position : data.positions) bounds.Include(position);
    revision = ++lastRevision;
}

bool IsMirroring(const Matrix4& matrix) {
    // The sign tells an odd number of mirrored axes from an even one: scale (-1, 1, 1) gives -1,
    // but (-1, -1, 1) gives 1.
    return glm::determinant(glm::mat3(matrix)) < 0;
}

glm::mat3 NormalMatrix(const Matrix4& matrix) {
    const glm::mat3 axes(matrix);
    // Cofactors point normals as the inverse transpose would, without dividing by the determinant.
    // Scale (2, 1, 1) gives (1, 2, 2), the same direction as (1/2, 1, 1).
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return IsMirroring(matrix) ? -cofactors : cofactors;
}

}  // namespace Zelmor
