/*
 * `Fall` gathers the colliders of the rider's current ladder and picks one of three ends: a boost
 * for a perfect ladder, a tip through 90 degrees, or a break on the spot. A tipping ladder breaks
 * when its tween completes or when `PhysicsStep` finds it touching the track, whichever comes
 * first. Both lead to `BreakStick`, where `active` lets only the first call through. `LadderStore`
 * reads the same flag to tell whether the ladder can be used again.
 */
#include "race/planks/Stick.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "race/effects/TXPoolManager.h"
#include "race/planks/Plank.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {
namespace {

constexpr int kFewestPerfectRungs = 4;
constexpr float kPerfectReach = 2;
constexpr float kRoomToTip = 1;
constexpr float kTopSpin = 30;          // radians a second
constexpr float kOverlapRadius = 0.1F;  // of the probes, unscaled

void Scatter(Rigidbody& piece, Vector3 forward) {
    piece.SetVelocity(forward * Random::Float(2, 6));
    piece.SetAngularVelocity(kTopSpin * Vector3{Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1)});
}

}  // namespace

float Stick::FallDuration(int rungs, bool isQuick) {
    // The time grows up to ten rungs, stays level up to twenty, then grows again: 5 rungs take 0.5
    // seconds, 15 take 1 and 25 take 1.5. Two rungs would take 0.2, but are held at 0.25.
    const int tenths = rungs <= 20 ? std::min(rungs, 10) : rungs - 10;
    return Clamp(0.1F * static_cast<float>(tenths) * (isQuick ? 0.75F : 1), 0.25F, 10);
}

void Stick::Fall(const Ref<PlayerBase>& rider, bool breakStick) {
    // The probes work in world units, so their radius follows the ladder's scale.
    overlapRadius = kOverlapRadius * Owner().WorldScale().x;
    // Set before any of the exits below, because `BreakStick` does nothing while it is false.
    active = true;
    player = rider;
    // A copy, so the probes stay with this ladder even when the rider has gone on to another.
    ladder = rider->CurrentLadder();
    Owner().GetComponentsInChildren(colliders);
    // The rungs lose their own bodies while they stand; each gets its body back when the ladder breaks.
    for (const Ref<Collider>& rung : colliders) {
        if (const Ref<Rigidbody> body = rung->Owner().GetComponent<Rigidbody>()) body->SetEnabled(false);
    }
    // An empty ladder has to leave here, since `FuseRungs` reads the first collider.
    if (colliders.empty() || breakStick) {
        BreakStick();
        return;
    }

    FuseRungs();
    if (IsPerfect()) {
        RewardPerfect();
    } else if (CanTip()) {
        Tip();
    } else {
        BreakStick();
    }
}

void Stick::FuseRungs() {
    // As triggers the rungs do not push against the track while they turn; `Probe` finds the
    // contact instead, and `Loosen` makes them solid again.
    for (const Ref<Collider>& rung : colliders) rung->SetTrigger(true);
    colliders.front()->SetEnabled(false);  // it stands in the ground
    for (const Ref<Collider>& rung : colliders) Destroy(rung->Owner().GetComponent<Plank>());
}

// The racer has just cleared a wall whose edge is still within reach of the top rung.
bool Stick::IsPerfect() const {
    if (!ABTestHandler::instance->PERFECT_LADDER_BOOST() || !player->GetIsPlayer()) return false;
    if (ladder.RungCount() < kFewestPerfectRungs || player->forwardCollision.collision) return false;
    return Physics::SphereCast(ladder.Rungs().back()->Position(), 2 * player->capsuleRadius, player->Owner().Forward(),
                               kPerfectReach, {Layers::Wall})
        .has_value();
}

void Stick::RewardPerfect() {
    BreakStick();
    TXPoolManager::instance->SpawnPerfectBoostFX(player->playerTransform, player->playerRenderer->Owner().Position(),
                                                 0.5F);
    // Six rungs have a share of 0.5, which makes this a boost of (0, 2, 1).
    player->Boost(Vector3(0, 4, 2) * ladder.BoostShare(), kZero, 0.2F, true);
}

bool Stick::CanTip() const {
    if (player->BreaksLadderAtOnce()) return false;
    const CollisionInfo& ahead = player->forwardCollision;
    // With nothing ahead the ladder may tip even for a winner. With something ahead, it has to be
    // farther off than the larger of one unit and the racer's radius, and the racer must not have
    // won.
    return !ahead.collision || (!ahead.IsWithin(std::max(kRoomToTip, player->capsuleRadius)) && !player->isWinner);
}

void Stick::Tip() {
    // The rider's place is kept in the ladder's own space, so turning the ladder carries the rider
    // along the arc. After `LetGo` the handle is empty and the ladder turns alone.
    const Vector3 seat = Owner().InverseTransformPoint(player->playerTransform->Position());
    const auto carryRider = [this, seat] {
        if (player) player->playerTransform->SetPosition(Owner().TransformPoint(seat));
    };
    const float duration = FallDuration(ladder.RungCount(), ABTestHandler::instance->LADDER_SPEED_X2());
    tween = Tween::LocalRotate(Owner(), Owner().LocalEulerAngles() + Vector3(90, 0, 0), duration, Turn::Beyond360)
                .Ease(Easing::Linear)
                .OnUpdate(Bind(this, carryRider))
                .OnComplete(Bind(this, &Stick::BreakStick));
}

void Stick::PhysicsStep() {
    if (!active) return;
    const Ladder::Touches touches = ladder.Probe(overlapRadius);
    if (touches.track || touches.danger) BreakStick();
}

void Stick::BreakStick() {
    if (!active) return;
    // Cleared before the tween is killed and the rider is told, so a call to `BreakStick` from
    // either ends at the check above.
    active = false;
    tween.Kill();
    for (const Ref<Collider>& rung : colliders) {
        if (!rung) continue;
        Rigidbody& piece = Ladder::Loosen(*rung);
        // Without a rider the pieces just drop, as there is no direction to throw them in.
        if (player) Scatter(piece, player->Owner().Forward());
    }
    if (!player) return;
    if (player->GetIsPlayer()) Ladder::FeelBreak(Count(colliders));
    player->StickBroken();
}

}  // namespace Zelmor
