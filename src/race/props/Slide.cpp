/*
 * Takes over a racer, moves its body along a curve and boosts it off the far end. A collision
 * seats the racer in the flying state, and three tweened stages follow, each started by the end of
 * the one before: the approach to the seat, the ride, and the exit. They share the rider and the
 * distance at which it joined. The slide stays taken after the ride.
 */
#include "race/props/Slide.h"

#include "curves/tiling/MeshAlongSplineV2.h"
#include "engine/core/Time.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/utilities/Layers.h"
#include "race/racers/PlayerBase.h"
#include "rewards/quests/QuestsManager.h"

namespace Zelmor {
namespace {

constexpr float kApproachSecondsPerUnit = 0.1F;
constexpr float kRideSecondsPerUnit = 0.075F;
constexpr float kBoostSecondsPerUnit = 0.1F;
constexpr float kTurnRate = 15;

}  // namespace

void Slide::OnCreated() {
    isActive = false;
    Owner().SetLayer(Layers::Slide);
}

void Slide::UpdateMaterial(const MaterialPtr& material) {
    if (IsPipe()) return;
    if (const auto tiler = Owner().GetComponentInChildren<MeshAlongSplineV2>()) tiler->material = material;
    for (const auto& renderer : Owner().GetComponentsInChildren<Renderer>()) {
        // Other renderers below the slide, on other layers, keep their materials.
        if (renderer->Owner().Layer() == Layers::Slide) renderer->material = material;
    }
}

void Slide::OnSlideCollision(PlayerBase& player, bool isTrigger) {
    // A toboggan also takes a racer that merely stands on it; a pipe needs the trigger.
    const bool standsOnToboggan = !IsPipe() && player.downCollision.layer == Layers::Slide;
    if (isActive || !player.IsActive() || !(isTrigger || standsOnToboggan)) return;
    const Ref<SceneObject> body = player.playerTransform;
    // A pipe is entered at its start, while a toboggan is joined at the point nearest the body.
    const std::optional<BezierPoint> entry =
        IsPipe() ? bezierCurve->GetBezierPointAt(0) : bezierCurve->GetClosestBezierPoint(body->Position());
    if (!entry) return;

    // Whatever the racer was doing has to be ended while its old state can still be read, before
    // FLY replaces it.
    if (player.playerState == PLAYER_STATE::FALL) player.LetGoOfStick();
    if (player.playerState == PLAYER_STATE::MOVE_UP) player.DeactivateBackpack();
    player.MovePlayerBackOnPath();
    player.playerState = PLAYER_STATE::FLY;
    player.SetPose(IsPipe() ? RacerPose::Pipe : RacerPose::Toboggan);

    isActive = true;
    rider = player;
    startDistance = entry->realDistance;
    // The approach runs at an even 10 units per second, so a seat 4 units away is reached in 0.4
    // seconds.
    Tween::Move(body, SeatAt(*entry), glm::distance(body->Position(), SeatAt(*entry)) * kApproachSecondsPerUnit)
        .Ease(Easing::Linear)
        .OnComplete(Bind(this, &Slide::Ride));
}

Vector3 Slide::SeatAt(const BezierPoint& point) const {
    // Inside a pipe the body sits half a unit against the normal; on a toboggan, a quarter unit
    // along it.
    return point.globalPosition + point.globalNormal * (IsPipe() ? -0.5F : 0.25F);
}

void Slide::Ride() {
    if (rider->GetIsPlayer()) HapticHelper::MediumImpact();
    nextHapticTime = Time::Now() + 0.05;
    const float end = bezierCurve->realCurveLength();
    // Only the rest of the curve is timed: joined at 10 of 50 units, the ride takes 40 * 0.075 = 3
    // seconds.
    Tween::Value(startDistance, end, (end - startDistance) * kRideSecondsPerUnit, Bind(this, &Slide::Carry))
        .OwnedBy(rider)
        .Ease(easing.value_or(IsPipe() ? Easing::Linear : Easing::InSine))
        .AfterFrame()
        .OnComplete(Bind(this, &Slide::Exit));
}

void Slide::Carry(float distance) {
    const BezierPoint point = bezierCurve->GetBezierPointAt(distance);
    SceneObject& body = *rider->playerTransform;
    body.SetPosition(SeatAt(point));
    // Turns by a share of what is left, a quarter per frame at 60 frames a second, so the body
    // eases into bends.
    body.SetRotation(Lerp(body.Rotation(), point.globalRotation, Time::Delta() * kTurnRate));
    if (!IsPipe() && rider->GetIsPlayer() && Time::Now() > nextHapticTime) {
        HapticHelper::Selection();
        nextHapticTime = Time::Now() + 0.025;
    }
}

void Slide::Exit() {
    PlayerBase& player = *rider;
    // A racer that was put out during the ride must not be set running again.
    if (!player.IsActive()) return;
    player.MovePlayerBackOnPath();
    player.isGrounded = false;
    player.playerState = PLAYER_STATE::RUN;
    player.SetPose(RacerPose::Riding);

    const float ridden = bezierCurve->realCurveLength() - startDistance;
    const Vector3 tangent = bezierCurve->GetBezierPointAt(bezierCurve->realCurveLength()).globalTangent;
    // With a tangent of unit length, the factor of 40 makes a toboggan throw its rider almost
    // straight up, while a pipe shoots it out along the curve.
    const Vector3 perUnit = IsPipe() ? tangent * 0.1F : Normalized(tangent + Owner().Up() * 40.0F) * 4.0F;
    const Vector3 force = player.Owner().InverseTransformDirection(perUnit * Clamp(ridden, 1, 10)) * forceCoef;
    player.currentSpeed = force.z * Time::Delta();
    player.playerVelocity.y = force.y * Time::Delta();
    // The strength stops growing at 10 units ridden, but the duration doesn't: after 40 units the
    // force is that of 10 and the boost lasts 4 seconds.
    player.Boost(force, kZero, ridden * kBoostSecondsPerUnit, false);
    if (player.GetIsPlayer()) QuestsManager::OnTakingSomething(IsPipe() ? "pipe" : "toboggan");
}

}  // namespace Zelmor
