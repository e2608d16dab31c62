#pragma once

#include <vector>

#include "framework/events/TXGameEvent.h"
#include "framework/pooling/Spawnable.h"
#include "ui/coins/Pickable.h"

namespace Zelmor {

/// A pooled coin that spins in the world. Touching it does nothing: its template says what collects it.
class Coin3D : public RewardTemplate {
public:
    Ref<SceneObject> particlesGO;
    Ref<TXGameEvent> onCollectCoinEvent;

    void OnSpawned() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& /*other*/) override {}

    void StartRotation() const;
    void OnCollect(int index, const Action& callback) override;
    /// Collects it without a vibration.
    void DestroyCoin();
};

/// One level's layout of coins, which appear when `SpawnAll` is called.
class Coin3DSpawnable : public Spawnable<Coin3D> {
public:
    void StartStep() override {}
    Ref<Coin3D> Spawn(Vector3 localPosition) override;
};

/// Places a coin where it stands, or one above and one below.
class Coin3DSelfSpawn : public Coin3DSpawnable {
public:
    bool doubleCoins = false;

    void StartStep() override;
};

/// Gives each level one of its layouts, in turn.
class Coin3DSpawnablManager : public TXBehaviour {
public:
    std::vector<Ref<Coin3DSpawnable>> list;
    Ref<Coin3DSpawnable> level1Only;  // optional

    void OnCreated() override { HideLayouts(); }
    void DOSPAWN(int currentLevel) const;

private:
    void HideLayouts() const;
};

}  // namespace Zelmor
