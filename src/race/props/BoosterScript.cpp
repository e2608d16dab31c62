/*
 * The first racer over the pad uses it up, and gets a boost with a trail in its own colour while
 * the pad shrinks and is then hidden. Only the player also gets the rumble and the quest credit.
 * In levels below the third the pad removes itself at the start.
 */
#include "race/props/BoosterScript.h"

#include "engine/render/Renderer.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/values/CurrentLevel.h"
#include "race/effects/TXPoolManager.h"
#include "race/racers/PlayerBase.h"
#include "rewards/quests/QuestsManager.h"

namespace Zelmor {
namespace {

constexpr int kFirstLevel = 3;

void Rumble() {
    constexpr int kPulses = 30;
    HapticHelper::HeavyImpact();
    for (int pulse = 1; pulse <= kPulses; ++pulse) {
        // All pulses are scheduled at once, 0.025 seconds apart, so the last comes after 0.75
        // seconds. Unscaled time keeps that rhythm when the game's time is slowed.
        Tween::DelayedCall(0.025F * static_cast<float>(pulse), [] { HapticHelper::Selection(); }).Unscaled();
    }
}

}  // namespace

void BoostWithTrail(PlayerBase& racer, float power, float duration) {
    racer.Boost({0, power, power}, kZero, duration, false);
    const Renderer& look = *racer.playerRenderer;
    TXPoolManager::instance->SpawnBoostFX(racer.playerTransform, look.Owner().Position(), duration,
                                          look.material->color);
}

void BoosterScript::StartStep() {
    if (CurrentLevel::Get() < kFirstLevel) Destroy(Owner());
}

void BoosterScript::OnTriggerEnter(Collider& other) {
    const auto racer = PlayerBase::Of(other);
    if (hasStarted || !racer) return;
    // Set at once, because the pad can still be entered during the quarter second in which it
    // shrinks.
    hasStarted = true;
    if (racer->GetIsPlayer()) {
        Rumble();
        QuestsManager::OnTakingSomething("booster");
    }
    Tween::Scale(Owner(), 0, 0.25F).Ease(Easing::Linear).OnComplete(Bind(objectToHide, &SceneObject::SetActive, false));

    BoostWithTrail(*racer, BoostPower, BoostDuration);
}

}  // namespace Zelmor
