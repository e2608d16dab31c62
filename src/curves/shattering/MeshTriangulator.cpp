/*
 * Turns one object into a burst of loose triangles. Triangulate hides the object and hands its
 * triangles one after another to BlowAway, which cuts a triangle out, builds an object from it and
 * pushes it off. A piece keeps nothing of the source but its material, since its mesh is a copy,
 * and it removes itself after a delay. The source is only read and switched off, so its renderer
 * stays usable while the pieces are made.
 */
#include "curves/shattering/MeshTriangulator.h"

#include "curves/extrusion/PolyExtruder.h"
#include "engine/core/Random.h"

namespace Zelmor {
namespace {

constexpr float kDestroySeconds = 5;
constexpr float kLeastForce = 50;
constexpr float kExplosionForce = 1500;
constexpr float kExplosionRadius = 50;
// A triangle is flat, so its bounds can have no depth along an axis. This floor gives the box some
// volume on every axis.
constexpr float kLeastThickness = 0.01F;

// Three indices in a row make a triangle: triangle 2 reads entries 6, 7 and 8.
Vector3 CentreOf(const MeshData& source, int triangle) {
    Vector3 sum = kZero;
    for (int corner = 0; corner < 3; ++corner) sum += source.positions[source.triangles[triangle * 3 + corner]];
    return sum / 3.0F;
}

/// Visible from both sides, and laid around `centre`.
MeshPtr TriangleOf(const MeshData& source, int triangle, Vector3 centre) {
    // The second three indices run the other way round over the same vertices, so the back is lit
    // with the front's normals.
    MeshData data{.triangles = {0, 1, 2, 2, 1, 0}};
    for (int corner = 0; corner < 3; ++corner) {
        const int vertex = source.triangles[triangle * 3 + corner];
        data.positions.push_back(source.positions[vertex] - centre);
        data.normals.push_back(source.normals[vertex]);
        // Texture coordinates and colours are optional and stay empty if the source has none.
        // Normals are read unasked, so the source must have them.
        if (!source.uvs.empty()) data.uvs.push_back(source.uvs[vertex]);
        if (!source.colors.empty()) data.colors.push_back(source.colors[vertex]);
    }
    return Mesh::Create(std::move(data));
}

}  // namespace

void MeshTriangulator::Triangulate(SceneObject& object) {
    const auto source = object.GetComponent<MeshRenderer>();
    if (!source || !source->mesh) return;
    object.SetActive(false);
    for (int triangle = 0; triangle < source->mesh->TriangleCount(); ++triangle) {
        MoveToLayerNamed(*BlowAway(*source, triangle, object.LocalScale()), "ObstacleExploded");
    }
}

Ref<SceneObject> MeshTriangulator::BlowAway(const MeshRenderer& source, int triangle, Vector3 scale) {
    const SceneObject& whole = source.Owner();
    const Vector3 centre = CentreOf(source.mesh->Data(), triangle);
    const MeshPtr mesh = TriangleOf(source.mesh->Data(), triangle, centre);
    Ref<SceneObject> piece = SceneObject::Create("Tiangle" + std::to_string(triangle));
    // Each piece stands where it was in the whole, so that the blast drives it out from there.
    piece->SetPosition(whole.Position() + whole.Rotation() * (scale * centre));
    piece->SetRotation(whole.Rotation());
    piece->SetLocalScale(scale);
    piece->AddComponent<MeshRenderer>(mesh, source.material);
    const Bounds& bounds = mesh->LocalBounds();
    piece->AddComponent<BoxCollider>(glm::max(bounds.Size(), kLeastThickness), bounds.Center());

    const auto body = piece->AddComponent<Rigidbody>();
    body->isContinuous = true;
    // The blast starts at height zero beneath the whole: from (3, 4, 5) it is (3, 0, 5), which
    // drives raised pieces upward too. The force is drawn anew for each piece.
    body->AddExplosionForce(Random::Float(kLeastForce, kExplosionForce), ProjectOnPlane(whole.Position(), kUp),
                            kExplosionRadius);
    Destroy(piece, kDestroySeconds);
    return piece;
}

}  // namespace Zelmor
