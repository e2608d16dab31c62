/*
 * Builds the winner's crown and the pooled particle effects of a race. EffectArt holds one
 * template of each effect and the crown's mesh, and is reached through Authored. CreateCrown hangs
 * the mesh under a new object and drives it from the update channel. AddPoolManager hands the
 * effect templates to the manager and has a handler on the same object told before the main scene
 * reloads.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/track/Props.h"
#include "content/track/Track.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/ParticleSystem.h"
#include "framework/pooling/SelfReturning.h"
#include "race/effects/TXPoolManager.h"
#include "race/effects/TimedFXPoolObject.h"
#include "race/finish/Crown.h"

namespace Zelmor {
namespace {

constexpr Color kGold = Color::Hex(0xFFC928);

MeshPtr CrownMesh() {
    constexpr int kPoints = 5;
    MeshBuilder crown;
    crown.Add(Primitives::TaperedCylinder(0.27F, 0.32F, 0.18F, 10), {.color = kGold});
    for (int point = 0; point < kPoints; ++point) {
        // The points stand 72 degrees apart. Each cone is centred at y = 0.2 and 0.26 high, so it
        // runs from 0.07, just inside the band that ends at 0.09, up to 0.33, where the ball at
        // 0.34 covers its tip.
        const Vector3 out = Euler(0, 360.0F * static_cast<float>(point) / kPoints, 0) * kForward;
        crown.Add(Primitives::Cone(0.12F, 0.26F, 5), {.at = out * 0.22F + kUp * 0.2F, .color = kGold})
            .Add(Primitives::Sphere(0.055F, 5), {.at = out * 0.22F + kUp * 0.34F, .color = Color::Hex(0xFF4F7B)});
    }
    return crown.Build();
}

template <class Pooled>
Ref<Pooled> CreatePooled(std::string name, int spares) {
    const auto effect = SceneObject::CreateTemplate(std::move(name))->AddComponent<Pooled>();
    effect->prepoolTotal = spares;
    return effect;
}

Ref<TimedFXPoolObject> CreateBoostTrail() {
    const auto effect = CreatePooled<TimedFXPoolObject>("Boost Trail", 4);
    const auto puffs = effect->Owner().AddComponent<ParticleSystem>();
    puffs->loops = true;
    puffs->rate = 50;
    puffs->shape = {.box = {0.5F, 0.8F, 0.2F}};
    puffs->lifetime = {0.3F, 0.5F};
    puffs->speed = {0.2F, 0.8F};
    puffs->size = {0.5F, 0.8F};
    // Each puff shrinks to a fifth of its size while it fades to clear, so none pops out of view
    // when its life ends.
    puffs->sizeOverLife = {{0, 1}, {1, 0.2F}};
    puffs->colorOverLife = {{0, kWhite.WithAlpha(0.8F)}, {1, kWhite.WithAlpha(0)}};
    return effect;
}

/// A puff of stars that is over in half a second.
Ref<ParticleSystem> AddStarBurst(SceneObject& object, int count, Between speed) {
    const auto stars = object.AddComponent<ParticleSystem>();
    stars->mesh = Primitives::Extrude(Primitives::StarOutline(4, 0.5F, 0.18F), 0.1F);
    stars->material = Material::Unlit();
    stars->palette = {kGold, Color::Hex(0xFFF2A0), kWhite};
    stars->duration = 0.1F;
    // The whole count leaves at time 0, and the duration only has to outlast that moment.
    stars->bursts = {{0, count}};
    stars->lifetime = {0.3F, 0.5F};
    stars->speed = speed;
    stars->size = {0.3F, 0.5F};
    stars->spin = {-300, 300};
    stars->drag = 3;
    // A star that lives 0.5 seconds starts to shrink after 0.2 and is gone at the end.
    stars->sizeOverLife = {{0.4F, 1}, {1, 0}};
    return stars;
}

struct EffectArt {
    // The member initializers below run before this body, so both templates exist by the time the
    // stars are added to them. The coin's effect also needs a reference to its particle system;
    // the other burst just carries one on its object.
    EffectArt() {
        coinSpark->particleSystem = AddStarBurst(coinSpark->Owner(), 7, {3, 5});
        AddStarBurst(perfectBurst->Owner(), 20, {5, 9});
    }

    Ref<TimedFXPoolObject> boostTrail = CreateBoostTrail();
    Ref<TXParticleSystem> coinSpark = CreatePooled<TXParticleSystem>("Coin Spark", 6);
    Ref<TimedFXPoolObject> perfectBurst = CreatePooled<TimedFXPoolObject>("Perfect Burst", 2);
    MeshPtr crown = CrownMesh();
};

}  // namespace

Ref<SceneObject> CreateCrown() {
    const auto object = SceneObject::Create("Crown");
    const auto crown = object->AddComponent<Crown>();
    crown->childTransform = AddModel(*object, "Model", Authored<EffectArt>().crown);
    Listen(object, Authored<FlowChannels>().updateBool).Add(crown, &Crown::DoUpdate);
    return object;
}

void AddPoolManager() {
    const auto object = SceneObject::Create("Pool Manager");
    const auto manager = object->AddComponent<TXPoolManager>();
    // These are templates, not effects in the scene; each carries the number of spares set in
    // CreatePooled.
    manager->boostFXTemplate = Authored<EffectArt>().boostTrail;
    manager->particleCollectCoin = Authored<EffectArt>().coinSpark;
    manager->perfectBoostFXTemplate = Authored<EffectArt>().perfectBurst;

    const auto handler = object->AddComponent<TXPoolManagerEventHandler>();
    Listen(object, Authored<FlowChannels>().onMainSceneWillBeReload)
        .Add(handler, &TXPoolManagerEventHandler::MainSceneWillBeReloaded);
}

}  // namespace Zelmor
