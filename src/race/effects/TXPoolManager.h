#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "framework/pooling/ITXPoolManager.h"

namespace Zelmor {

class ParticleSystem;
class TimedFXPoolObject;
class TXParticleSystem;

/// Keeps the pools of the race's effects across levels.
class TXPoolManager : public ITXPoolManager {
public:
    static inline Ref<TXPoolManager> instance;

    Ref<TimedFXPoolObject> boostFXTemplate;
    Ref<TXParticleSystem> particleCollectCoin;
    Ref<TimedFXPoolObject> perfectBoostFXTemplate;

    void OnCreated() override;
    void InitPools();
    void DespawnAll() override;

    /// A trail in a darker shade of `color`.
    Ref<TimedFXPoolObject> SpawnBoostFX(const Ref<SceneObject>& newParent, Vector3 position, float duration,
                                        Color color);
    Ref<TimedFXPoolObject> SpawnPerfectBoostFX(const Ref<SceneObject>& newParent, Vector3 position, float duration);
    Ref<TXParticleSystem> SpawnParticleSparkCoinCollected(Vector3 position);

private:
    std::vector<Ref<ParticleSystem>> trailParticles;  // kept for its room
};

}  // namespace Zelmor
