/*
 * Builds, climbs and drops ladders. PlayerMoveUp is called once per climbing step: the first call
 * on the ground takes a ladder, and each step raises the body, lays a rung if the pack yields one
 * and then checks for collisions. StopMoveUp ends the climb by switching to FALL and handing the
 * ladder to its Stick, kept in currentStick. StickBroken clears that reference and puts the racer
 * back on the path. The state, _backPackActive and currentStick have to change together, since
 * these methods use them as guards.
 */
#include "engine/core/Time.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/feedback/HapticHelper.h"
#include "race/planks/BackPack.h"
#include "race/planks/Stick.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {
namespace {

constexpr float kLeanSpeed = 40;  // degrees a second
constexpr float kWinnerSpeedUp = 0.05F;
constexpr float kTopClimbSpeed = 20;
constexpr float kBoostDuration = 0.25F;
constexpr float kLastBoostedPitch = 55;

}  // namespace

void PlayerBase::PlayerMoveUp() {
    if (backPack->PlanksCount() == 0 || upCollision.collision) {
        StopMoveUp(false);
        return;
    }
    if (!_backPackActive) {
        // No ladder starts in mid-air: after a drop the racer must first touch the floor, where
        // Land sets isGrounded again.
        if (!isGrounded || playerState == PLAYER_STATE::MOVE_UP) return;
        StartLadder();
    }
    ClimbLadder(upSpeed * speedCoef);
    // The step may have used the last plank, so the climb ends now and not one frame later.
    if (backPack->PlanksCount() == 0) StopMoveUp(false);
}

void PlayerBase::StartLadder() {
    playerState = PLAYER_STATE::MOVE_UP;
    _backPackActive = true;
    isGrounded = false;
    SetPose(RacerPose::Climbing);
    hands.SetLookingUp(true);
    backPack->ActivateReleasedPlanks();

    const float tilt = (ABTestHandler::instance->NORMAL_LADDER() ? ladderRotation : ladderFallingRotation)->value;
    // With an obstacle within two radii, 1 unit at the default 0.5, the ladder starts upright, as
    // a tilt would carry the racer into it.
    ladder = ladders.Take(playerTransform->Position(), _bezierPoint.globalRotation,
                          IsObstacleWithin(2 * capsuleRadius) ? 0 : tilt);
}

void PlayerBase::ClimbLadder(float speed) {
    // The gain is per step, not per second: from 11 it takes 180 steps to reach 20.
    if (isWinner) upSpeed = std::min(upSpeed + kWinnerSpeedUp, kTopClimbSpeed);
    playerVelocity = kZero;
    // The climbed point comes back in world space. In the root's space its sideways part is
    // dropped, so height and forward reach remain and the lane is kept.
    playerOffsetPos = Owner().InverseTransformPoint(ladder.Climb(speed * Time::Delta())) * Vector3(0, 1, 1);

    const float lean = kLeanSpeed * Time::Delta();
    if (!ABTestHandler::instance->NORMAL_LADDER() && !ladder.collisionAgainstWall) ladder.Lean(lean);
    ladder.ApplyTilt();
    if (IsObstacleWithin(capsuleRadius)) {
        ladder.Lean(-lean);
        playerVelocity = AngleAxis(-ladder.upVectorAngle, kRight) * kUp * speed;
    }

    if (backPack->PutPlank(playerTransform->Position(), ladder.currentStickChild)) {
        _firstLadder = true;
        if (_isPlayer) HapticHelper::MediumImpact();
    }
    // Holds until Land clears it. Meanwhile TargetSpeed picks runJumpSpeed, and an obstacle stops
    // the racer without recoil.
    isJumping = true;
    CheckMoveUpCollisions();
}

void PlayerBase::CheckMoveUpCollisions() {
    CheckForwardCollisions();
    // The upward cast may just have ended the climb, and then the ladder is no longer this
    // method's to probe.
    if (playerState != PLAYER_STATE::MOVE_UP) return;

    const Ladder::Touches touches = ladder.Probe(overlapRadius);
    if (touches.track) ladder.collisionAgainstWall = true;
    if (!touches.danger) return;
    const int pieces = ladder.Crumble();
    if (_isPlayer) Ladder::FeelBreak(pieces);
    StickBroken();
}

int PlayerBase::ReleaseLadder(float boostStrength) {
    const bool wasHeld = TouchDown || backPack->PlanksCount() == 0;  // the last rung ends the hold by itself
    // The exchange marks the ladder as counted whatever the outcome: a held ladder of 7 rungs
    // answers 7, then 0, and one first released without a hold answers 0 both times.
    const int rungs = !std::exchange(ladder.isCounted, true) && wasHeld ? ladder.RungCount() : 0;
    if (rungs > 0 && !ABTestHandler::instance->FALLING_LADDER() && BreaksLadderAtOnce()) BoostByLadder(boostStrength);
    StopMoveUp(false);
    return rungs;
}

bool PlayerBase::BreaksLadderAtOnce() const {
    return !ABTestHandler::instance->NORMAL_LADDER() || ABTestHandler::instance->DESTROY_LADDER() ||
           (ABTestHandler::instance->DESTROY_LADDER_AT_END() && isWinner);
}

void PlayerBase::StopMoveUp(bool breakStick) {
    if (!isActive || playerState != PLAYER_STATE::MOVE_UP || !_backPackActive) return;
    playerVelocity.z = 0;
    // Must come before DeactivateBackpack, which clears TouchDown.
    if (ABTestHandler::instance->DESTROY_LADDER_AT_END() && TouchDown && isWinner) BoostByLadder(2);
    hands.SetLookingUp(false);
    DeactivateBackpack();

    // FALL and currentStick are set before Fall is called, so that a break during that call could
    // still find the ladder in StickBroken and return the racer to RUN.
    playerState = PLAYER_STATE::FALL;
    SetPose(RacerPose::Riding);
    currentStick = ladder.currentStickParent->GetComponent<Stick>();
    currentStick->Fall(this, breakStick);
}

void PlayerBase::DeactivateBackpack() {
    EndLadderBuilding();
    TouchDown = false;
}

void PlayerBase::EndLadderBuilding() {
    if (!_backPackActive) return;
    backPack->startLadder = false;
    _backPackActive = false;
    _backPackReleasing = true;
}

void PlayerBase::BreakCurrentStick() {
    if (currentStick) currentStick->BreakStick();
}

void PlayerBase::LetGoOfStick() {
    if (!currentStick) return;
    currentStick->LetGo();
    // With the reference gone, a later StickBroken returns early and does not move the racer back
    // onto the path.
    currentStick = nullptr;
}

void PlayerBase::StickBroken() {
    if (!currentStick) return;
    currentStick = nullptr;
    MovePlayerBackOnPath();
    if (ABTestHandler::instance->NORMAL_LADDER_BOOST() && ladder.Pitch() < kLastBoostedPitch)
        BoostByLadder(_isPlayer ? 2 : 1);
}

void PlayerBase::BoostByLadder(float strength) {
    // A strength of 2 and a share of 0.5 push with 1 upwards and 1 forwards, fading to nothing in
    // a quarter of a second.
    const float push = strength * ladder.BoostShare();
    Boost({0, push, push}, kZero, kBoostDuration, false);
}

}  // namespace Zelmor
