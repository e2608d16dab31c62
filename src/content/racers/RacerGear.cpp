/*
 * Builds the gear on a racer's back and the star fountains for upgrades. AddBackPack hangs the
 * pack under the body, with the carrying frame and the jetpack as siblings, so that either can be
 * shown without the other. It reads `playerTransform` and `transformForBackPack`, so the body and
 * the figure must be in place before it runs. In return it sets `backPack` and `jetpackForLadder`
 * on the racer.
 */
#include "content/racers/RacerGear.h"

#include "content/Authored.h"
#include "content/race/RaceValues.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "race/planks/BackPack.h"
#include "race/props/JetpackForLadder.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {
namespace {

constexpr Color kLeather = Color::Hex(0xB9773F);
constexpr Color kDarkLeather = Color::Hex(0x8A5428);
constexpr Color kSteel = Color::Hex(0xE6ECF5);
constexpr Color kRocketRed = Color::Hex(0xFF5340);

const Vector3 kShelf{0, -0.2F, -0.24F};  // where the first plank lies
constexpr float kCarriedScale = 0.8F;    // so that a full pack does not hide the racer
// The centre of one tank; AddPair mirrors it for the other. The flames take their x and z from
// here too, so they follow if it moves.
const Vector3 kTank{0.2F, 0, -0.22F};

// The two arms reach from z -0.07 back to -0.69, where the short posts stand to close off the
// shelf.
MeshPtr CarryingFrame() {
    return MeshBuilder()
        .Add(Primitives::RoundedBox({0.48F, 0.44F, 0.18F}, 0.07F), {.at = {0, 0, -0.07F}, .color = kLeather})
        .AddPair(Primitives::RoundedBox({0.07F, 0.06F, 0.62F}, 0.02F),
                 {.at = {0.17F, -0.21F, -0.38F}, .color = kDarkLeather})
        .AddPair(Primitives::RoundedBox({0.07F, 0.2F, 0.06F}, 0.02F),
                 {.at = {0.17F, -0.14F, -0.69F}, .color = kDarkLeather})
        .Build();
}

struct GearArt {
    MaterialPtr material = Material::Lit();
    MeshPtr frame = CarryingFrame();
    MeshPtr jetpack = JetpackMesh();
    MeshPtr star = Primitives::Extrude(Primitives::StarOutline(5, 0.5F, 0.24F), 0.15F);
};

// `side` is -1 or 1 and picks the tank. The flame starts at y -0.45, just under the nozzle, whose
// lower edge is at -0.41.
Ref<SceneObject> AddFlame(SceneObject& jetpack, float side) {
    const Ref<SceneObject> nozzle = jetpack.CreateChild("Flame", {side * kTank.x, -0.45F, kTank.z});
    nozzle->SetActive(false);  // the figure lights it as it takes off
    const auto flame = nozzle->AddComponent<ParticleSystem>();
    flame->loops = true;
    flame->rate = 60;
    flame->shape = {.direction = -kUp, .spread = 8};
    flame->lifetime = {0.2F, 0.3F};
    flame->speed = {3, 5};
    flame->size = {0.35F, 0.5F};
    // Particles move along with the jetpack, so the flame stays at the nozzle however fast the
    // racer goes.
    flame->isLocal = true;
    flame->sizeOverLife = {{0, 1}, {1, 0.3F}};
    // The last colour has no alpha, so particles fade out instead of vanishing.
    flame->colorOverLife = {{0, Color::Hex(0xFFF3A0)}, {0.4F, Color::Hex(0xFF9A1F)}, {1, Color::Hex(0xFF4020, 0)}};
    return nozzle;
}

Ref<SceneObject> AddJetpack(PlayerBase& racer, SceneObject& pack) {
    const Ref<SceneObject> jetpack = pack.CreateChild("Jetpack");
    jetpack->SetActive(false);
    jetpack->AddComponent<MeshRenderer>(Authored<GearArt>().jetpack, Authored<GearArt>().material);
    racer.jetpackForLadder = jetpack->AddComponent<JetpackForLadder>();
    racer.jetpackForLadder->particlesLeft = AddFlame(*jetpack, -1);
    racer.jetpackForLadder->particlesRight = AddFlame(*jetpack, 1);
    return jetpack;
}

}  // namespace

// The parts overlap slightly so that no gap shows: a tank ends at 0.275 above its centre and the
// cone starts at 0.27, and the nozzle meets the lower end in the same way.
MeshPtr JetpackMesh() {
    return MeshBuilder()
        .AddPair(Primitives::Cylinder(0.18F, 0.55F), {.at = kTank, .color = kSteel})
        .AddPair(Primitives::Cone(0.18F, 0.26F), {.at = kTank + kUp * 0.4F, .color = kRocketRed})
        .AddPair(Primitives::TaperedCylinder(0.16F, 0.1F, 0.14F), {.at = kTank - kUp * 0.34F, .color = kRocketRed})
        .Build();
}

void AddBackPack(PlayerBase& racer) {
    const Ref<SceneObject> object = racer.playerTransform->CreateChild("BackPack");
    object->SetLayer(Layers::Default);
    // The pack is a child of the body and only copies the anchor's position at this moment; it
    // does not follow the anchor later.
    object->SetPosition(racer.transformForBackPack->Position());

    const Ref<BackPack> pack = racer.backPack = object->AddComponent<BackPack>();
    pack->buildLadderInsteadOfStick = Authored<RaceValues>().ladderHasRails;
    // The same value sets the rail length of the ladder meshes in PlankArt, so the spacing of the
    // rungs and the length of their rails agree.
    pack->distanceBetweenPlanks = Authored<RaceValues>().distanceBetweenPlanks;
    pack->backPackParent = object->CreateChild("Frame");
    pack->planksParent = pack->backPackParent->CreateChild("Planks", kShelf);
    // Scales the planks alone; the frame is the parent and keeps its size.
    pack->planksParent->SetLocalScale(kCarriedScale);
    pack->renderers = {
        pack->backPackParent->AddComponent<MeshRenderer>(Authored<GearArt>().frame, Authored<GearArt>().material)};
    pack->jetpackTransform = AddJetpack(racer, *object);
}

// At 40 a second for 0.9 seconds, one burst makes about 36 stars, and the last are gone after at
// most 1.9 seconds.
Ref<ParticleSystem> AddUpgradeSparkles(SceneObject& body, Color color) {
    const Ref<SceneObject> object = body.CreateChild("Upgrade Sparkles", {0, 0.2F, 0});
    object->SetActive(false);
    const auto sparkles = object->AddComponent<ParticleSystem>();
    sparkles->mesh = Authored<GearArt>().star;
    // A new material for each call, so fountains of different colours do not affect each other.
    sparkles->material = Material::Unlit(color);
    sparkles->duration = 0.9F;
    sparkles->rate = 40;
    sparkles->shape = {.box = {1.4F, 0.2F, 1.4F}, .spread = 10};
    sparkles->lifetime = {0.7F, 1};
    sparkles->speed = {2, 3.5F};
    sparkles->size = {0.2F, 0.36F};
    sparkles->spin = {90, 270};
    sparkles->sizeOverLife = {{0, 0}, {0.2F, 1}, {1, 0}};
    return sparkles;
}

}  // namespace Zelmor
