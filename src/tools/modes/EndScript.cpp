/*
 * Lays a chequered band of cubes and later blows it apart. DOIT makes the cubes kinematic, so they
 * stay in place, and keeps their bodies in `list`; DOExplosion walks that list, frees each body
 * and pushes it.
 */
#include "tools/modes/EndScript.h"

#include "engine/geometry/Primitives.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/utilities/Layers.h"
#include "framework/utilities/TXRandom.h"

namespace Zelmor::Astrivel {
namespace {

constexpr int kColumnsEachSide = 50;
constexpr int kRowsEachSide = 1;
constexpr float kForce = 1000;
constexpr float kTorque = 1000;

Vector3 RandomScatter() {
    // The upward part lies between 300 and 1000, so the scatter does not press a cube down.
    const float up = TXRandom::RandomRange(0.3F * kForce, kForce);
    const float sideways = TXRandom::RandomRange(-kForce, kForce);
    return {sideways, up, TXRandom::RandomRange(-kForce, kForce)};
}

}  // namespace

void EndScript::DOIT() {
    list.clear();
    const MeshPtr mesh = Primitives::Box();
    for (int row = -kRowsEachSide; row <= kRowsEachSide; ++row) {
        for (int column = -kColumnsEachSide; column <= kColumnsEachSide; ++column) {
            const auto cube = SceneObject::Create("Cube");
            cube->SetParent(Owner());
            cube->SetLocalPosition(Vector3(column, 0, row));
            cube->SetLayer(Layers::End);
            // The test also holds left of the centre: column -50 in row -1 gives -51, whose
            // remainder is -1 and not 0, so that cube is black.
            cube->AddComponent<MeshRenderer>(mesh, (column + row) % 2 == 0 ? cubeWhite : cubeBlack);
            cube->AddComponent<BoxCollider>();
            list.emplace_back(cube->AddComponent<Rigidbody>())->SetKinematic(true);
        }
    }
}

void EndScript::DOExplosion(Vector3 positionPlayer) const {
    for (const Ref<Rigidbody>& body : list) {
        if (!body) continue;
        // Forces have no effect on a kinematic body, so this has to come first.
        body->SetKinematic(false);
        // The unit vector away from the player is added to +x. A cube straight ahead along +x gets
        // 2000 here, and one straight behind gets nothing from this line.
        body->AddForce((Normalized(body->Owner().Position() - positionPlayer) + kRight) * kForce);
        body->AddTorque(TXRandom::GetRandomVector3(kTorque));
        body->AddForce(RandomScatter());
        body->AddTorque(TXRandom::GetRandomVector3(kTorque));
    }
}

}  // namespace Zelmor::Astrivel
