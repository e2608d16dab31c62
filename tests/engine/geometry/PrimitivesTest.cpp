/*
 * Checks ready-made meshes against sizes and volumes known from geometry. Two helpers walk the
 * triangle list three indices at a time: one sums a signed volume, the other compares each
 * triangle's winding with a stored normal. The solids go through both, while the flat shapes,
 * which enclose nothing, are checked for their normals and winding alone. The last test feeds a
 * mesh bad data and expects it to stay as it was.
 */
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using namespace Primitives;

/// Positive for a closed shape whose triangles face out; and the same wherever it stands only if it has no hole.
float Volume(const Mesh& mesh, Vector3 offset) {
    const MeshData& data = mesh.Data();
    float volume = 0;
    for (int first = 0; first < Count(data.triangles); first += 3) {
        const auto corner = [&](int index) { return data.positions[data.triangles[first + index]] + offset; };
        // The origin and a triangle span a tetrahedron with this signed volume; faces turned
        // towards the origin subtract what lies outside the solid.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsAgreeWithWinding(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    for (int first = 0; first < Count(data.triangles); first += 3) {
        const auto corner = [&](int index) { return data.positions[data.triangles[first + index]]; };
        const Vector3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // A triangle without area has a zero cross product, so it fails here as well as a flipped
        // one.
        if (glm::dot(face, data.normals[data.triangles[first]]) <= 0) return false;
    }
    return true;
}

TEST(Primitives, SolidsAreClosedFaceOutAndHaveTheirSize) {
    const struct {
        const char* name;
        MeshPtr mesh;
        Vector3 size;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}, 3), {1, 2, 3}, 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.1F, 2), {1, 2, 3}, 5.94F},
        {"sphere", Sphere(1, 32), {2, 2, 2}, 4.19F},
        {"dome", Dome(1, 32), {2, 1, 2}, 2.09F},
        {"capsule", Capsule(1, 4, 32), {2, 4, 2}, 10.47F},
        {"cylinder", Cylinder(1, 3, 32), {2, 3, 2}, 9.42F},
        {"cone", Cone(1, 3, 32), {2, 3, 2}, 3.14F},
        {"torus", Torus(2, 0.5F, 32, 32), {5, 1, 5}, 9.87F},
        {"star", Extrude(StarOutline(4, 2, std::sqrt(0.5F)), 1), {4, 4, 1}, 4},
        {"clockwise outline", Extrude({{0, 0}, {0, 2}, {2, 0}}, 1), {2, 2, 1}, 2},
        {"mirrored pair", MeshBuilder().AddPair(Box(), {.at = {2, 0, 0}, .scale = {1, 2, 1}}).Build(), {5, 2, 1}, 4},
        {"faceted", MeshBuilder().Add(Sphere(1, 32)).Facet().Build(), {2, 2, 2}, 4.19F},
    };
    for (const auto& [name, mesh, size, volume] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THAT(mesh->LocalBounds().Size(), IsNear(size));
        EXPECT_NEAR(Volume(*mesh, kZero), volume, volume * 0.025F);
        // A unit cube without its top, for example, sums to 5/6 about the origin but to -5/6 once
        // it is raised by 5.
        EXPECT_NEAR(Volume(*mesh, {3, 5, 7}), Volume(*mesh, kZero), 0.01F);
        EXPECT_TRUE(NormalsAgreeWithWinding(*mesh));
    }
}

TEST(Primitives, FlatShapesFaceTheirViewer) {
    for (const auto& [mesh, facing] : {std::pair{Quad(), -kForward}, {Plane({2, 2}, 2), kUp}, {Disc(1), kUp}}) {
        EXPECT_THAT(mesh->Data().normals, testing::Each(IsNear(facing)));
        EXPECT_TRUE(NormalsAgreeWithWinding(*mesh));
    }
}

TEST(Mesh, RefusesDataThatWouldBeReadOutOfRangeAndKeepsTheOld) {
    const MeshPtr mesh = Box();
    // Three positions allow the indices 0 to 2, so 3 must be refused; so must one colour for three
    // positions.
    EXPECT_THROW(mesh->Set({.positions = {kZero, kUp, kRight}, .triangles = {0, 1, 3}}), std::invalid_argument);
    EXPECT_THROW(mesh->Set({.positions = {kZero, kUp, kRight}, .colors = {kWhite}}), std::invalid_argument);
    // Six faces of two triangles each: the box is still whole after both refusals.
    EXPECT_EQ(mesh->TriangleCount(), 12);
}

}  // namespace
}  // namespace Zelmor
