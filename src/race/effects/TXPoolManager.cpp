/*
 * Sets up a pool behind each of three effect templates and hands out instances from them.
 * InitPools has to run before a spawn, and OnCreated sees to that. The timed effects get their
 * parent, place and lifetime through Init, while the coin spark needs only a position.
 */
#include "race/effects/TXPoolManager.h"

#include "engine/render/ParticleSystem.h"
#include "framework/pooling/SelfReturning.h"
#include "race/effects/TimedFXPoolObject.h"

namespace Zelmor {

void TXPoolManager::OnCreated() {
    ITXPoolManager::OnCreated();
    instance = this;
    InitPools();
}

void TXPoolManager::InitPools() {
    boostFXTemplate->InitPool(Owner());
    particleCollectCoin->InitPool(Owner());
    perfectBoostFXTemplate->InitPool(Owner());
    boostFXTemplate->Owner().GetComponentsInChildren(trailParticles, Search::IncludeInactive);  // for its room
}

// A further template needs a line here as well as in InitPools, or its effects stay out.
void TXPoolManager::DespawnAll() {
    boostFXTemplate->DespawnAll();
    particleCollectCoin->DespawnAll();
    perfectBoostFXTemplate->DespawnAll();
}

Ref<TimedFXPoolObject> TXPoolManager::SpawnBoostFX(const Ref<SceneObject>& newParent, Vector3 position, float duration,
                                                   Color color) {
    constexpr float kDarker = 0.25F;
    // A colour of (0.9, 0.5, 0.1) becomes (0.65, 0.25, 0); the clamp stops dark channels from
    // going negative.
    const Color tint{Clamp01(color.r - kDarker), Clamp01(color.g - kDarker), Clamp01(color.b - kDarker)};
    auto trail = boostFXTemplate->GetPooledInstance<TimedFXPoolObject>()->Init(newParent, position, duration);
    trail->Owner().GetComponentsInChildren(trailParticles);
    for (const auto& particles : trailParticles) {
        // Each key keeps its own alpha, so the trail still fades as designed, and the new tint
        // replaces the one from an earlier use.
        particles->colorOverLife.ChangeValues([tint](Color key) { return tint.WithAlpha(key.a); });
    }
    return trail;
}

Ref<TimedFXPoolObject> TXPoolManager::SpawnPerfectBoostFX(const Ref<SceneObject>& newParent, Vector3 position,
                                                          float duration) {
    return perfectBoostFXTemplate->GetPooledInstance<TimedFXPoolObject>()->Init(newParent, position, duration);
}

Ref<TXParticleSystem> TXPoolManager::SpawnParticleSparkCoinCollected(Vector3 position) {
    return particleCollectCoin->GetPooledInstance<TXParticleSystem>(position);
}

}  // namespace Zelmor
