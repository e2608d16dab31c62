/*
 * Turns a module's state into a picture: idle rebuilds the slices from its candidates, and playing
 * spins the cursor to the reward already drawn. The spin only displays that result. A timer drives
 * it, each tick setting the cursor, the lamps and the lit slice from the time passed, and its stop
 * completes the module.
 */
#include "rewards/wheel/WheelOfFortuneVisual.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/ParticleSystem.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/utilities/TXRandom.h"
#include "rewards/wheel/WheelOfFortuneSlice.h"

namespace Zelmor {

void WheelOfFortuneVisual::StartStep() {
    timer->Ticked.Add(this, &WheelOfFortuneVisual::OnTick);
    timer->Stopped.Add(this, &WheelOfFortuneVisual::OnStopped);
    RVModuleListener::StartStep();
}

void WheelOfFortuneVisual::Refresh() {
    RefreshSlices();
    RefreshVisual();
}

void WheelOfFortuneVisual::OnStateChange(RVModuleState state) {
    if (state == RVModuleState::Idle) Refresh();
    if (state == RVModuleState::Playing) Play(module->PickedRewards().front());
}

// Slices are reused between refreshes: missing ones are made, spare ones are only switched off.
// Eight equal ones get 0.125 of the circle each and start 45 degrees apart.
void WheelOfFortuneVisual::RefreshSlices() {
    module->Picker().SetupCandidates();
    const std::vector<CandidatePtr>& candidates = module->Picker().Candidates();
    while (slices.size() < candidates.size()) slices.push_back(Instantiate(sliceTemplate, {.parent = sliceRoot}));

    int start = 0;
    for (int index = 0; index < Count(slices); ++index) {
        const bool isNeeded = index < Count(candidates);
        slices[index]->Owner().SetActive(isNeeded);
        if (!isNeeded) continue;
        const float pie = isSizeCommon ? 1 / static_cast<float>(candidates.size()) : perSlicePercentage.at(index);
        slices[index]->Init(candidates[index]->id, pie, start, *visual, index);
        start += isSizeCommon ? ToInt(pie * 360) : perSliceSizeInDegree.at(index);
    }
}

void WheelOfFortuneVisual::RefreshVisual() const {
    const float scale = visual->sizeInPixel / canvasGroupBackground->Width();
    canvasGroupBackground->Owner().SetLocalScale({scale, scale, 1});
    lampsAnimator->speed = 1;
}

void WheelOfFortuneVisual::Play(int rewardId) {
    std::vector<Ref<WheelOfFortuneSlice>> winners = ShownSlices();
    std::erase_if(winners, [rewardId](const auto& slice) { return slice->RewardId() != rewardId; });
    // No slice holds the reward, so the module is completed without a spin and does not stay in
    // play.
    if (winners.empty()) {
        module->Complete();
        return;
    }
    // Several slices may hold the same reward, so one of them is picked.
    const float target = ExtensionMethodsList::GetRandomValue(winners)->MedianAngle();
    startingAngle = 360 - Repeat(cursorRoot->LocalEulerAngles().z, 360);
    // Clockwise, the reverse of the slices' angles. A target of 45 with 3 full turns gives 315 +
    // 1080 = 1395; TurnCursor negates it, and -1395 repeats to 45 again.
    completeRotation = 360 - target + static_cast<float>(sequence->rotation) * 360;
    timer->Start(sequence->duration);
    lampsAnimator->SetTrigger("Spin");
    HapticHelper::HeavyImpact();
}

void WheelOfFortuneVisual::TurnCursor(float progress) const {
    // Unclamped, so a curve may swing past the target and come back.
    const float angle = -LerpUnclamped(startingAngle, completeRotation, sequence->curve.Evaluate(progress));
    cursorRoot->SetLocalEulerAngles({0, 0, angle});
    lampsAnimator->speed = (1 - progress) * 2;
    for (const auto& slice : slices) slice->SwitchOverlayState(slice->Covers(Repeat(angle, 360)));
}

void WheelOfFortuneVisual::OnStopped() const {
    // The last tick may fall short of the end, so the cursor is put there first. This also sets
    // the lamps' speed to 0, hence the reset after it.
    TurnCursor(1);
    lampsAnimator->SetTrigger("Idle");
    lampsAnimator->speed = 1;
    // All of them blink, but only the slice under the cursor has its overlay enabled, so only that
    // one shows it.
    for (const auto& slice : ShownSlices()) slice->StartFadeInOut();
    particlesReward->Restart();
    HapticHelper::Success();
    module->Complete();
}

std::vector<Ref<WheelOfFortuneSlice>> WheelOfFortuneVisual::ShownSlices() const {
    return sliceRoot->GetComponentsInChildren<WheelOfFortuneSlice>();
}

}  // namespace Zelmor
