/*
 * Blends a racer's arms and gaze in and out of a carrying pose by moving the weights of its rig.
 * SetUp finds the rig and must run first, since the other two methods return at once without one.
 */
#include "race/racers/RacerHands.h"

#include "engine/animation/BodyIK.h"
#include "engine/render/Renderer.h"
#include "race/planks/BackPack.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {
namespace {

constexpr float kBlendTime = 0.25F;

void SetHandWeights(BodyIK& rig, float weight) {
    for (BodyIK::Arm* arm : {&rig.leftHand, &rig.rightHand}) {
        arm->positionWeight = weight;
        arm->rotationWeight = weight;
    }
}

}  // namespace

void RacerHands::SetUp(PlayerBase& racer) {
    bodyIK = racer.Owner().GetComponentInChildren<BodyIK>();
    if (!bodyIK) return;
    SetHandWeights(*bodyIK, 0);

    const Ref<IKHands> targets = racer.Owner().GetComponentInChildren<IKHands>();
    if (!targets) return;
    bodyIK->lookAt.target = targets->head;
    bodyIK->lookAt.weight = 0;
    SceneObject& anchor = *racer.transformForBackPack;
    anchor.SetParent(targets->Owner());
    // Local values count from the new parent, so they are set after SetParent.
    anchor.SetLocalPosition(targets->backpackPosition->LocalPosition());
    anchor.SetLocalRotation(targets->backpackPosition->LocalRotation());
    for (const Ref<Renderer>& renderer : racer.backPack->renderers) renderer->SetEnabled(false);
}

void RacerHands::SetCarrying(bool isCarrying) {
    // A repeated call with the same value ends here and does not restart the blend.
    if (!bodyIK || handInFront == isCarrying) return;
    handInFront = isCarrying;
    handTween.Kill();
    // The left hand's position weight speaks for all four, because SetHandWeights keeps them
    // equal. A blend cut short at 0.4 goes on from 0.4, without a jump.
    const auto get = [rig = bodyIK] { return rig->leftHand.positionWeight; };
    const auto set = [rig = bodyIK](float weight) { SetHandWeights(*rig, weight); };
    handTween = Tween::To(bodyIK, get, set, isCarrying ? 1.0F : 0.0F, kBlendTime).Ease(Easing::Linear);
}

void RacerHands::SetLookingUp(bool isLookingUp) {
    if (!bodyIK) return;
    headTween.Kill();
    headTween = Tween::Field(bodyIK, bodyIK->lookAt.weight, isLookingUp ? 1 : 0, kBlendTime).Ease(Easing::Linear);
}

}  // namespace Zelmor
