/*
 * Builds a treasure chest out of primitive shapes and wires it to a ChestAnimation. AddChest puts
 * the box down first, then hangs the lid, padlock and two particle systems on it, and hands them
 * to the animation along with a template for loose coins. The size in kBox drives the lid's hinge,
 * the padlock's place and the height of the sparkles, so a change there moves them together.
 */
#include "content/track/Finish.h"
#include "content/track/Props.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "framework/utilities/Layers.h"
#include "race/finish/ChestAnimation.h"
#include "race/props/PhysicsCoin3D.h"

namespace Zelmor {
namespace {

const Vector3 kBox{1.7F, 0.8F, 1};
constexpr Color kWood = Color::Hex(0xB5642F);
constexpr Color kGold = Color::Hex(0xFFC21F);

MeshPtr ChestBox() {
    return MeshBuilder()
        .Add(Primitives::RoundedBox(kBox, 0.06F), {.at = kUp * kBox.y / 2.0F, .color = kWood})
        .Add(Primitives::Box({kBox.x + 0.08F, 0.12F, kBox.z + 0.08F}), {.at = kUp * (kBox.y - 0.05F), .color = kGold})
        .AddPair(Primitives::Box({0.2F, kBox.y, kBox.z + 0.06F}), {.at = {0.55F, kBox.y / 2, 0}, .color = kGold})
        .Build();
}

/// Hinged along x at the origin, and reaching toward +z.
MeshPtr ChestLid() {
    // The hinge is the origin, so the cylinder's centre lies half a depth in front of it: with a
    // radius of 0.48 about z 0.5, the lid spans 0.02 to 0.98.
    const Vector3 axis{0, 0, kBox.z / 2};
    // Once the cylinder is turned onto its side, its own x points up, so 0.85 here lowers the lid
    // rather than narrowing it.
    const Vector3 flattened{0.85F, 1, 1};
    return MeshBuilder()
        .Add(Primitives::Cylinder(kBox.z / 2 - 0.02F, kBox.x - 0.04F),
             {.at = axis, .turn = {0, 0, 90}, .scale = flattened, .color = kWood})
        .AddPair(Primitives::Cylinder(kBox.z / 2 + 0.02F, 0.19F),
                 {.at = axis + kRight * 0.55F, .turn = {0, 0, 90}, .scale = flattened, .color = kGold})
        .Build();
}

MeshPtr Padlock() {
    return MeshBuilder()
        .Add(Primitives::RoundedBox({0.36F, 0.4F, 0.14F}, 0.05F), {.color = Color::Hex(0xFFE680)})
        .Add(Primitives::Box({0.07F, 0.17F, 0.16F}), {.color = kWood.Shaded(0.5F)})
        .Build();
}

Ref<SceneObject> CreateLooseCoin() {
    const auto object = SceneObject::CreateTemplate("Loose Coin");
    object->SetLayer(Layers::NotCollidingWithPlayer);
    object->SetLocalPosition(kUp);
    object->SetLocalScale(0.5F);
    // The same model as the coins on the track, here at half their mesh's size.
    AddCoinModel(*object);
    const auto coin = object->AddComponent<PhysicsCoin3D>();
    coin->boxCollider = object->AddComponent<BoxCollider>(Vector3(0.8F, 0.8F, 0.2F));
    coin->rigidbody = object->AddComponent<Rigidbody>();
    return object;
}

Ref<ParticleSystem> AddSparkles(SceneObject& chest, std::string name) {
    const auto sparkles = chest.CreateChild(std::move(name), kUp * kBox.y)->AddComponent<ParticleSystem>();
    // Starts switched off, so nothing is emitted until the object is activated.
    sparkles->Owner().SetActive(false);
    sparkles->shape = {.box = {1, 0, 0.5F}, .spread = 60};
    sparkles->lifetime = {0.5F, 1};
    sparkles->size = {0.2F, 0.45F};
    sparkles->startColor = Color::Hex(0xFFF2A0);
    // A sparkle swells from 40% to full size in the first fifth of its life, then shrinks to
    // nothing.
    sparkles->sizeOverLife = {{0, 0.4F}, {0.2F, 1}, {1, 0}};
    return sparkles;
}

}  // namespace

Ref<ChestAnimation> AddChest(SceneObject& parent) {
    const auto object = AddModel(parent, "Chest", ChestBox());
    // The padlock side is modelled at +z, and the half turn points it back along the track.
    object->SetLocalEulerAngles({0, 180, 0});
    const auto chest = object->AddComponent<ChestAnimation>();
    // The lid's origin goes on the rear top edge of the box, so turning the lid about x swings it
    // on its hinge.
    chest->chestTop = AddModel(*object, "Lid", ChestLid(), {0, kBox.y, -kBox.z / 2});
    chest->coin3DTemplate = CreateLooseCoin();

    // At z 0.56 and 0.14 thick, the padlock reaches from 0.49 to 0.63, its back just sunk into the
    // box front at 0.5.
    const auto padlock = AddModel(*object, "Padlock", Padlock(), {0, kBox.y - 0.1F, kBox.z / 2 + 0.06F});
    padlock->SetLayer(Layers::NotCollidingWithPlayer);
    padlock->AddComponent<BoxCollider>(Vector3(0.36F, 0.4F, 0.14F));
    chest->chestPieces = {padlock->AddComponent<Rigidbody>()};
    // Kinematic, so it hangs in place instead of dropping as soon as physics runs.
    chest->chestPieces.front()->SetKinematic(true);

    const auto burst = AddSparkles(*object, "Opening Sparkles");
    burst->bursts = {{0, 40}};
    burst->speed = {3, 7};
    chest->openSparkles = burst->Owner();

    const auto glitter = AddSparkles(*object, "Sparkles");
    glitter->loops = true;
    glitter->rate = 14;
    glitter->speed = {1, 2};
    chest->sparkles = glitter->Owner();
    return chest;
}

}  // namespace Zelmor
