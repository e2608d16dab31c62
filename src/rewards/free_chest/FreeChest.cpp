/*
 * Drives a chest's animator from the module's steps, and completes the module when the animation
 * reports its end.
 */
#include "rewards/free_chest/FreeChest.h"

#include "engine/animation/Animator.h"
#include "framework/feedback/HapticHelper.h"

namespace Zelmor {

void ChestCallback::EntryHaptic() const {
    HapticHelper::HeavyImpact();
}

void ChestCallback::IdleHaptic() const {
    HapticHelper::LightImpact();
}

void ChestCallback::OpenHaptic() const {
    HapticHelper::Failure();
}

void ChestCallback::SkinGetHaptic() const {
    HapticHelper::HeavyImpact();
}

void FreeChest::StartStep() {
    animationCallback->completeCallback.Add(this, &FreeChest::Complete);
    MultiplyingModule::StartStep();
}

void FreeChest::Play() {
    MultiplyingModule::Play();
    animator->SetTrigger("OpenIt");
}

// Refusing the video shares the "Delete" animation with a failed one. The closing delay is
// stretched to let it play: an onHideDelay of 1 gives 2.5.
void FreeChest::TurnDownRV() {
    constexpr float kVanishTime = 1.5F;
    SetState(RVModuleState::Playing);
    OnRVFailed();
    HideWithDelay(onHideDelay + kVanishTime);
}

void FreeChest::OnRVFailed() {
    animator->SetTrigger("Delete");
}

}  // namespace Zelmor
