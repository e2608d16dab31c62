/*
 * Flies a racer from a pad to the track point nearest the arrival marker. The start steps remove
 * pads and markers from the early levels. A contact then finds the landing point, uses up the pad
 * and works out a crest, and StartJetpack puts the racer into its flying state before it starts
 * the tweens. The end of the path tween ends that state and switches the jetpack off.
 */
#include "race/props/Jetpack.h"

#include "engine/core/Time.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/utilities/PerfectMessages.h"
#include "framework/values/CurrentLevel.h"
#include "race/planks/BackPack.h"
#include "race/racers/PlayerBase.h"
#include "race/track/Level.h"
#include "ui/IMenuManager.h"

namespace Zelmor {
namespace {

constexpr int kFirstLevel = 11;
constexpr int kFirstLevelWithArrival = 5;
constexpr float kSecondsPerUnit = 0.1F;

/// The body leans into the flight, and is level and back on its root by the end of it.
void TiltForFlight(const Ref<SceneObject>& body, float duration) {
    // Keeps only the sideways offset, so height and depth run down to zero while the lane is held.
    Tween::LocalMove(body, kRight * body->LocalPosition().x, duration).Ease(Easing::Linear);
    Tween::LocalRotate(body, kRight * 45.0F, duration / 4).Ease(Easing::InSine);
    // In a flight of 4 seconds the body leans during the first, stays at 45 degrees, and levels
    // out from 3 to 4.
    Tween::LocalRotate(body, kZero, duration / 4).Ease(Easing::OutSine).Delay(duration * 3 / 4);
}

void Rumble() {
    if (Time::FrameCount() % 5 == 0) HapticHelper::Selection();
}

}  // namespace

void JetpackArrival::StartStep() {
    if (CurrentLevel::Get() < kFirstLevelWithArrival) Destroy(Owner());
}

void Jetpack::OnCreated() {
    // With no test handler the pad stays on.
    if (ABTestHandler::instance && !ABTestHandler::instance->JETPACK()) Owner().SetActive(false);
}

void Jetpack::StartStep() {
    if (CurrentLevel::Get() < kFirstLevel) {
        Destroy(Owner());
    } else if (jetpackObject) {
        Tween::LocalMove(jetpackObject, kUp * 0.5F, 0.5F).Ease(Easing::InOutQuad).Loops(Tween::kEndless, Loop::Yoyo);
    }
}

void Jetpack::OnTriggerEnter(Collider& other) {
    const auto racer = PlayerBase::Of(other);
    if (hasStarted || !racer || !racer->IsActive() || racer->playerState == PLAYER_STATE::FLY) return;
    const auto landing = Owner().GetComponentInParent<Level>()->GetClosestBezierPoint(arrival->Owner().Position(), -1);
    // Leaving before hasStarted is set keeps the pad usable for a later contact.
    if (!landing) return;

    hasStarted = true;
    if (racer->GetIsPlayer()) HapticHelper::HeavyImpact();
    arrival->SetActive(false);
    Tween::Kill(jetpackObject);
    if (jetpackObject) jetpackObject->SetActive(false);

    // The path is the root's: the body keeps its lane beside it.
    const Vector3 from = Owner().Position() - racer->Owner().TransformDirection(racer->PlayerLaneOffset());
    const Vector3 to = landing->globalPosition;
    // Half the height difference above the midpoint is the height of the higher end, so the crest
    // is always 1 above it: from 2 to 6 the midpoint is 4, and 4 + 2 + 1 gives 7.
    StartJetpack(*racer, (from + to) / 2.0F + kUp * (std::abs(from.y - to.y) / 2 + 1), *landing);
}

void Jetpack::StartJetpack(PlayerBase& player, Vector3 crest, const BezierPoint& arrivalBezierPoint) {
    IMenuManager::DOCongrats(PerfectMessages::GetPerfectMessage());
    player.StopMoveUp(false);
    player.BreakCurrentStick();
    player.playerState = PLAYER_STATE::FLY;
    player.SetPose(RacerPose::Riding);
    player.backPack->ActivateJetpack();
    player.TakeOff(arrivalBezierPoint);

    // Measured straight to the landing point, not by way of the crest: 50 units take 5 seconds.
    const float duration =
        glm::distance(player.playerTransform->Position(), arrivalBezierPoint.globalPosition) * kSecondsPerUnit;
    TiltForFlight(player.playerTransform, duration);
    Tween::Rotate(player.Owner(), ToEuler(arrivalBezierPoint.globalRotation), duration).Ease(Easing::Linear);
    Tween::Path(player.Owner(), {crest, arrivalBezierPoint.globalPosition}, duration)
        .Ease(Easing::Linear)
        .OnUpdate(Rumble)
        .OnComplete(Bind(player, [&player] {
            // The tilt lasts as long as the path, so its tweens are stopped first and can't move
            // the body after the flight has ended.
            Tween::Kill(player.playerTransform);
            player.EndFlight();
            player.backPack->DeactivateJetpack();
        }));
}

}  // namespace Zelmor
