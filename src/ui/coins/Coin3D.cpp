/*
 * Spins pooled coins and places them by layout. For a level the manager hides the listed layouts,
 * activates the chosen one and then has it spawn its coins, while a self-spawning layout does so
 * from its own start step. A collected coin raises its event before it goes back to the pool.
 */
#include "ui/coins/Coin3D.h"

#include "engine/tween/Tween.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {

void Coin3D::OnSpawned() {
    Owner().SetActive(true);
    Owner().SetParent({});
}

void Coin3D::OnEnable() {
    StartRotation();
    if (particlesGO) particlesGO->SetActive(false);
}

void Coin3D::OnDisable() {
    Tween::Kill(Owner());
}

void Coin3D::StartRotation() const {
    Owner().SetRotation(kNoRotation);
    Owner().SetLocalScale(1);
    // A full turn ends on the rotation it started from, so `Beyond360` is needed for the coin to
    // move at all.
    Tween::LocalRotate(Owner(), {0, 360, 0}, 1, Turn::Beyond360)
        .Ease(Easing::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
}

void Coin3D::OnCollect(int /*index*/, const Action& /*callback*/) {
    DestroyCoin();
    HapticHelper::MediumImpact();
}

void Coin3D::DestroyCoin() {
    onCollectCoinEvent->Raise();
    ReturnToPool();
}

Ref<Coin3D> Coin3DSpawnable::Spawn(Vector3 localPosition) {
    constexpr float kScale = 5;
    Ref<Coin3D> coin = Spawnable::Spawn(localPosition);
    // Must follow the base spawn, because enabling the coin resets its scale to 1.
    coin->Owner().SetLocalScale(kScale);
    return coin;
}

void Coin3DSelfSpawn::StartStep() {
    constexpr Vector3 kHalfGap{0, 1.5F, 0};
    Spawn(doubleCoins ? kHalfGap : kZero);
    if (doubleCoins) Spawn(-kHalfGap);
}

void Coin3DSpawnablManager::DOSPAWN(int currentLevel) const {
    HideLayouts();
    Ref<Coin3DSpawnable> layout = level1Only;
    if (!layout || currentLevel != 1) {
        // `HideLayouts` goes through `list` alone, so this layout is switched off here.
        if (level1Only) level1Only->SetActive(false);
        if (list.empty()) return;
        layout = SUtil::Get(list, currentLevel);
    }
    layout->SetActive(true);
    layout->SpawnAll();
}

void Coin3DSpawnablManager::HideLayouts() const {
    for (const auto& layout : list) layout->SetActive(false);
}

}  // namespace Zelmor
