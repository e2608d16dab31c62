/*
 * Builds a stage with tumbling shapes, two particle fountains and a canvas of controls. Each shape
 * gets a convex collider, a rigid body and a Tumbler, whose endless routine throws the body again
 * at random intervals. Both fountains start from one common setup and then get their own look.
 */
#include "content/test_scenes/EngineScene.h"

#include "content/test_scenes/CanvasScenes.h"
#include "content/test_scenes/Scenery.h"
#include "engine/core/Random.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

using namespace Primitives;
using namespace Scenery;

constexpr int kShapeCount = 18;

/// Throws its body up over the middle of the stage every few seconds, and fetches it back when it has fallen off.
class Tumbler : public Component {
public:
    void StartStep() override { StartRoutine(Tumble()); }

private:
    Routine Tumble() {
        // Fetched once, when the routine starts, so the Rigidbody has to be on the object by then.
        const auto body = Owner().GetComponent<Rigidbody>();
        while (true) {
            if (Owner().Position().y < kSeaLevel) body->Teleport({Random::Float(-2, 2), 9, Random::Float(-2, 2)});
            // The sideways part is minus half the offset from the middle, with the height left
            // out: at x = 2 the body gets -1 along x and drifts back. The upward part, from 3 to
            // 9, is the throw.
            body->SetVelocity(ProjectOnPlane(Owner().Position(), kUp) * -0.5F + kUp * Random::Float(3, 9));
            body->SetAngularVelocity(Random::Stream().OnUnitSphere() * 4.0F);
            co_await Seconds(Random::Float(2, 6));
        }
    }
};

void AddTumblingShapes() {
    const std::array meshes{RoundedBox(kOne, 0.14F, 3), Sphere(0.55F, 16),
                            Capsule(0.35F, 1.5F, 12),   Cone(0.55F, 1.2F, 16),
                            Torus(0.5F, 0.22F, 16, 8),  Extrude(StarOutline(5, 0.8F, 0.4F), 0.3F)};
    for (int index = 0; index < kShapeCount; ++index) {
        const MeshPtr& mesh = meshes[index % meshes.size()];
        // Turning by 137 degrees per shape spreads them round the middle, while heights cycle
        // through 1 to 4 and distances through 1 to 3. Index 5 gets height 2, distance 3 and 685
        // degrees, which is 325 after a full turn.
        const Vector3 position =
            Euler(0, static_cast<float>(index) * 137, 0) * Vector3(0, 1 + index % 4, 1 + index % 3);
        const auto shape =
            AddModel("Shape", position, mesh, Material::Lit(kToyColors[index % kToyColors.size()], 0.5F));
        shape->AddComponent<MeshCollider>(mesh, /*convex=*/true);
        shape->AddComponent<Rigidbody>();
        shape->AddComponent<Tumbler>();
        // Compares pointers, so just the star goes on to get a trail: indices 5, 11 and 17 of the
        // 18.
        if (mesh != meshes.back()) continue;
        const auto trail = shape->AddComponent<TrailRenderer>();
        trail->width = 0.4F;
        trail->widthAlong = {{0, 1}, {1, 0}};
        trail->colorAlong = {{0, kWhite.WithAlpha(0.8F)}, {1, kWhite.WithAlpha(0)}};
    }
}

Ref<ParticleSystem> AddFountain(std::string name, Vector3 position) {
    const auto nozzle = AddModel(std::move(name), position, Cone(0.4F, 0.8F), Material::Lit(Color::Hex(0x5B6BD6)));
    const auto fountain = nozzle->AddComponent<ParticleSystem>();
    fountain->loops = true;
    fountain->rate = 45;
    fountain->shape.spread = 14;
    fountain->lifetime = {1.2F, 1.8F};
    fountain->speed = {7, 10};
    fountain->gravity = {0, -7, 0};
    fountain->drag = 0.5F;
    fountain->sizeOverLife = {{0, 0.5F}, {0.2F, 1}, {0.8F, 1}, {1, 0}};
    return fountain;
}

void AddFountains() {
    const auto confetti = AddFountain("Confetti", {-3.3F, 0.4F, 3.3F});
    confetti->mesh = Box({1, 0.6F, 0.1F});
    confetti->palette.assign(kToyColors.begin(), kToyColors.end());
    confetti->spin = {200, 500};

    const auto sparks = AddFountain("Sparks", {2.6F, 0.4F, 3.3F});
    sparks->stretch = 0.05F;
    sparks->colorOverLife = {{0, kWhite}, {0.4F, Color::Hex(0xFFE14D)}, {1, Color::Hex(0xFF7A2E)}};
}

}  // namespace

void BuildEngineScene() {
    AddView({5, 7, -15}, {0, 0.5F, 0});
    AddStage(4, 4);
    AddTumblingShapes();
    AddFountains();
    AddEngineSceneCanvas();
}

}  // namespace Zelmor
