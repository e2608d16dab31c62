/*
 * Turns a flat mesh into a closed solid and gives meshes smooth normals. `Sweep` places a cap at
 * both ends, finds the outline as the edges used in one direction only, and raises a wall on each.
 * The parts are wound to agree with one another, so the sign of the volume decides for the whole
 * solid whether to flip it. `SmoothNormals` is a separate step that replaces the mesh's normals.
 */
#include "engine/geometry/Solids.h"

#include <map>
#include <set>

namespace Zelmor {
namespace {

using Edge = std::pair<int, int>;

/// Those that no other triangle runs back along.
std::vector<Edge> OpenEdges(const std::vector<int>& triangles) {
    // Edges keep their direction. Triangles 0, 1, 2 and 0, 2, 3 hold both 2-0 and 0-2, which
    // cancel and leave 0-1, 1-2, 2-3 and 3-0. Matching goes by index, so neighbours must share
    // vertices, not just positions.
    std::set<Edge> edges;
    for (int corner = 0; corner < Count(triangles); ++corner) {
        edges.emplace(triangles[corner], triangles[corner % 3 == 2 ? corner - 2 : corner + 1]);
    }
    std::vector<Edge> open;
    std::ranges::copy_if(edges, std::back_inserter(open), [&](const Edge& edge) {
        return !edges.contains({edge.second, edge.first});
    });
    return open;
}

void AddCap(MeshData& solid, const MeshData& flat, const Matrix4& frame, bool isTurnedOver) {
    const int first = Count(solid.positions);
    for (int vertex = 0; vertex < Count(flat.positions); ++vertex) {
        solid.positions.push_back(TransformPoint(frame, flat.positions[vertex]));
        solid.uvs.push_back(flat.uvs.empty() ? Vector2() : flat.uvs[vertex]);
    }
    for (const int vertex : flat.triangles) solid.triangles.push_back(first + vertex);
    // Reversing the whole run of new indices also reverses each triangle: 0, 1, 2, 0, 2, 3 becomes
    // 3, 2, 0, 2, 1, 0.
    if (isTurnedOver) std::reverse(solid.triangles.end() - Count(flat.triangles), solid.triangles.end());
}

// Each wall has its own vertices, so its borders with the caps and other walls can be creases. It
// needs two frames or more, as `along` divides by their count less one.
void AddWall(MeshData& solid, Vector3 from, Vector3 to, std::span<const Matrix4> frames) {
    for (int frame = 0; frame < Count(frames); ++frame) {
        // The index of this frame's `from` point. The previous pair is at `next` - 2 and `next` -
        // 1, and the first triangle runs back along the first cap's edge, as a closed surface
        // requires.
        const int next = Count(solid.positions);
        const float along = static_cast<float>(frame) / static_cast<float>(Count(frames) - 1);
        solid.positions.push_back(TransformPoint(frames[frame], from));
        solid.positions.push_back(TransformPoint(frames[frame], to));
        solid.uvs.insert(solid.uvs.end(), {{0, along}, {1, along}});
        if (frame > 0)
            solid.triangles.insert(solid.triangles.end(), {next - 1, next - 2, next, next - 1, next, next + 1});
    }
}

Vector3 FaceNormal(const MeshData& mesh, int firstCorner) {
    const auto corner = [&](int offset) { return mesh.positions[mesh.triangles[firstCorner + offset]]; };
    // With edges of length 1, the cross product depends on the angle between them and not on the
    // triangle's size.
    return Normalized(glm::cross(Normalized(corner(1) - corner(0)), Normalized(corner(2) - corner(0))));
}

// A map key that brings together positions which round to the same 0.0001 of a unit, so that
// vertices split for uvs or creases still find each other.
std::array<int, 3> PlaceOf(Vector3 position) {
    constexpr float kStepsPerUnit = 1e4F;
    const Vector3 steps = position * kStepsPerUnit;
    return {RoundToInt(steps.x), RoundToInt(steps.y), RoundToInt(steps.z)};
}

}  // namespace

float SignedVolume(const MeshData& mesh) {
    float sixfold = 0;
    for (int first = 0; first < Count(mesh.triangles); first += 3) {
        const auto corner = [&](int offset) { return mesh.positions[mesh.triangles[first + offset]]; };
        // Six times the signed volume of the tetrahedron from the origin to this triangle. On a
        // closed mesh the parts outside the solid cancel, wherever the origin lies.
        sixfold += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    return sixfold / 6;
}

MeshData Sweep(const MeshData& flat, std::span<const Matrix4> frames) {
    if (frames.size() < 2) return {};
    MeshData solid;
    AddCap(solid, flat, frames.front(), /*isTurnedOver=*/false);
    AddCap(solid, flat, frames.back(), /*isTurnedOver=*/true);
    for (const auto& [from, to] : OpenEdges(flat.triangles)) {
        AddWall(solid, flat.positions[from], flat.positions[to], frames);
    }
    // The flat mesh may be wound either way and the frames may run to either side of it, so the
    // direction is settled only here.
    if (SignedVolume(solid) < 0) std::ranges::reverse(solid.triangles);
    return solid;
}

void SmoothNormals(MeshData& mesh, float creaseAngle) {
    // The distinct face directions at each position, from all the vertices there. `ownFaces` holds
    // just those of a vertex's own triangles.
    std::map<std::array<int, 3>, std::vector<Vector3>> facesAt;
    std::vector<std::vector<Vector3>> ownFaces(mesh.positions.size());
    for (int corner = 0; corner < Count(mesh.triangles); ++corner) {
        const int vertex = mesh.triangles[corner];
        const Vector3 face = FaceNormal(mesh, corner - corner % 3);
        std::vector<Vector3>& here = facesAt[PlaceOf(mesh.positions[vertex])];
        // The two triangles of a quad count as one face.
        if (std::ranges::none_of(here, [&](Vector3 other) { return NearlyEqual(face, other); })) here.push_back(face);
        ownFaces[vertex].push_back(face);
    }

    const float leastCosine = std::cos(creaseAngle * kDegreesToRadians);
    mesh.normals.assign(mesh.positions.size(), kZero);
    for (int vertex = 0; vertex < Count(mesh.positions); ++vertex) {
        Vector3 sum = kZero;
        for (const Vector3& face : facesAt[PlaceOf(mesh.positions[vertex])]) {
            const auto isNear = [&](Vector3 own) {
                // A direction's product with itself may not exceed the limit when the crease angle
                // is 0, so equality is tested as well.
                return NearlyEqual(own, face) || glm::dot(own, face) > leastCosine;
            };
            // Each distinct direction counts once, whatever its area. At a cube's corner with
            // split vertices, a crease angle of 30 keeps one face; 100 adds up all three.
            if (std::ranges::any_of(ownFaces[vertex], isNear)) sum += face;
        }
        mesh.normals[vertex] = Normalized(sum);
    }
}

}  // namespace Zelmor
