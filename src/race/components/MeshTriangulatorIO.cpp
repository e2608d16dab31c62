#include "race/components/MeshTriangulatorIO.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/utilities/TXRandom.h"

namespace Zelmor {
namespace {

constexpr int kHighestWinningDraw = 29;
constexpr float kDestroySeconds = 5;
constexpr float kLeastForce = 50;
constexpr float kExplosionForce = 1500;
constexpr float kExplosionRadius = 50;
constexpr float kLeastThickness = 0.01F;

/// Visible from both sides.
MeshPtr TriangleOf(const MeshData& source, int triangle) {
    MeshData data{.triangles = {0, 1, 2, 2, 1, 0}};
    for (int corner = 0; corner < 3; ++corner) {
        const int vertex = source.triangles[triangle * 3 + corner];
        data.positions.push_back(source.positions[vertex]);
        data.normals.push_back(source.normals[vertex]);
        if (!source.uvs.empty()) data.uvs.push_back(source.uvs[vertex]);
        if (!source.colors.empty()) data.colors.push_back(source.colors[vertex]);
    }
    return Mesh::Create(std::move(data));
}

void BlowAway(const MeshRenderer& source, int triangle) {
    const SceneObject& whole = source.Owner();
    const MeshPtr mesh = TriangleOf(source.mesh->Data(), triangle);
    const auto piece = SceneObject::Create("Tiangle" + std::to_string(triangle));
    piece->SetPosition(whole.Position());
    piece->SetRotation(whole.Rotation());
    piece->SetLocalScale(whole.WorldScale());
    piece->AddComponent<MeshRenderer>(mesh, source.material);
    piece->AddComponent<BoxCollider>(glm::max(mesh->LocalBounds().Size(), kLeastThickness),
                                     mesh->LocalBounds().Center());

    const auto body = piece->AddComponent<Rigidbody>();
    body->isContinuous = true;
    body->AddExplosionForce(Random::Float(kLeastForce, kExplosionForce), whole.Position() * Vector3(1, 0, 1),
                            kExplosionRadius);
    Destroy(piece, kDestroySeconds);
}

}  // namespace

void MeshTriangulatorIO::Triangulate(SceneObject& object) {
    const MeshRenderer& source = *object.GetComponent<MeshRenderer>();
    object.SetActive(false);
    for (int triangle = 0; triangle < source.mesh->TriangleCount(); ++triangle) {
        if (TXRandom::GetRandom100("MeshTriangulator") <= kHighestWinningDraw) BlowAway(source, triangle);
    }
}

}  // namespace Zelmor
