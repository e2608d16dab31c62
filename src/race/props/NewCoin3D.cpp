/*
 * Spins a coin while it is enabled and, on contact with the player layer, hides it, shows a spark
 * and raises the collect event. Enabling restarts the spin from a fixed pose, and disabling ends
 * it, so a coin can be switched off and on again.
 */
#include "race/props/NewCoin3D.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/utilities/Layers.h"
#include "race/effects/TXPoolManager.h"

namespace Zelmor {

void NewCoin3D::OnEnable() {
    StartRotation();
    if (particlesGO) particlesGO->SetActive(false);
}

void NewCoin3D::StartStep() {
    if (hideCoinOnABTestLessCoins && ABTestHandler::instance->LESS_COINS_BONUS_LEVEL()) Owner().SetActive(false);
}

void NewCoin3D::OnDisable() {
    // The spin is endless, so without this each new enabling would add another one to it.
    Tween::Kill(coinTransform);
}

void NewCoin3D::OnTriggerEnter(Collider& other) {
    // Taking it switches it off, so a second contact of the same step finds it inactive.
    if (!Owner().IsActiveSelf() || other.Owner().Layer() != Layers::Player) return;
    Owner().SetActive(false);
    TXPoolManager::instance->SpawnParticleSparkCoinCollected(Owner().Position());
    onCollectCoinEvent->Raise();
    HapticHelper::MediumImpact();
}

void NewCoin3D::StartRotation() const {
    coinTransform->SetLocalRotation(kNoRotation);
    coinTransform->SetLocalScale(1);
    // Each loop adds a quarter turn to the last, which makes one full turn per second.
    Tween::LocalRotate(coinTransform, kUp * 90.0F, 0.25F)
        .Ease(Easing::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
}

}  // namespace Zelmor
