/*
 * Moves a racer each frame. DoUpdate applies a forced climb and the boost, lets the state advance
 * the root along the path, then moves the body's offset and casts for floors and walls. Distance
 * lives in totalDistance and places the root; lane and playerOffsetPos place the body under it, so
 * whatever moves the root in a jump must work the offset out again. MovePlayerBackOnPath and
 * EndFlight do that after a ladder or a flight, both through JumpRootTo.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "race/GameManager.h"
#include "race/camera/MainCameraParent.h"
#include "race/planks/BackPack.h"
#include "race/racers/PlayerBase.h"
#include "race/track/Level.h"

namespace Zelmor {
namespace {

constexpr float kSettleRate = 6;  // of the body's sideways offset and tilt, per second
constexpr float kLandingDepth = -0.5F;
constexpr float kDeadlyDepth = -2;
constexpr float kRecoilSpeed = -4;
constexpr float kStandstill = 0.025F;  // distance per frame

/// How far the start of a portion lies above the end of the one before it, along the up axis of `frame`.
float StepBetween(const Portion& earlier, const Portion& later, const SceneObject& frame) {
    const auto heightOf = [&](const Ref<BezierNode>& node) {
        return frame.InverseTransformPoint(node->Owner().Position()).y;
    };
    // Both ends are measured in the same frame, so a path ending at height 3 followed by one
    // starting at 3.5 gives 0.5, and a step down is negative.
    return heightOf(later.bezierPath->bezierNodes().front()) - heightOf(earlier.bezierPath->bezierNodes().back());
}

}  // namespace

void PlayerBase::DoUpdate(bool /*gameHasStarted*/) {
    if (!IsRacing()) return;
    if (forceTouchDown) {
        // Set again each frame, because the end of a climb clears it and StepState runs a climbing
        // racer just while it is held.
        TouchDown = true;
        PlayerMoveUp();
    }
    // Before the first rung, a hold with an empty pack can build nothing. Dropping it lets a
    // waiting racer start to run instead of standing still.
    if (!_firstLadder && backPack->PlanksCount() == 0) TouchDown = false;

    const float delta = Time::Delta();
    // The two parts feed different units: currentSpeed is distance per frame and is pulled back to
    // its target by Run, while playerVelocity is units a second and is worked down by gravity.
    currentSpeed += boostVector.z * delta;
    playerVelocity.y += boostVector.y * delta;
    StepState();

    if (playerState != PLAYER_STATE::FLY) {
        // A racer in FALL rides its ladder, so neither gravity nor velocity may shift it, but the
        // casts still look for floor and ceiling. In FLY even those are skipped, as they could
        // snap it to a floor.
        if (playerState != PLAYER_STATE::FALL) MoveOffset();
        CheckForObstacles();
        playerTransform->SetLocalRotation(Lerp(playerTransform->LocalRotation(), kNoRotation, delta * kSettleRate));
    }
    // At 0.02 seconds a frame this takes off 12 percent: 0.5 becomes 0.44.
    playerOffsetPos.x = Lerp(playerOffsetPos.x, 0, delta * kSettleRate);
    backPack->Follow(*transformForBackPack);
    hands.SetCarrying(backPack->PlanksCount() > 0);
}

void PlayerBase::StepState() {
    switch (playerState) {
        case PLAYER_STATE::WAIT:
            StepWaiting();
            break;
        case PLAYER_STATE::RUN:
            Run();
            break;
        case PLAYER_STATE::MOVE_UP:
            if (TouchDown) Run();
            break;
        case PLAYER_STATE::FALL:
            CheckForwardCollisions();
            break;
        case PLAYER_STATE::FLY:
            break;
    }
}

void PlayerBase::StepWaiting() {
    // A held racer that is still moving keeps running; one at or below the standstill speed stays
    // where it is. Without a hold the state changes to RUN, and the first Run follows in the next
    // frame.
    const bool isMoving = !TouchDown || currentSpeed > kStandstill;
    SetPose(isMoving ? RacerPose::Running : RacerPose::Idle);
    if (!TouchDown) {
        playerState = PLAYER_STATE::RUN;
    } else if (isMoving) {
        Run();
    } else {
        UpdatePlayerTransform();
    }
}

float PlayerBase::TargetSpeed() const {
    if (isJumping) return runJumpSpeed->value;
    return !isGrounded && _backPackReleasing ? forceOnFall->value : runSpeed->value;
}

void PlayerBase::Run() {
    // The target is turned into distance per frame: 6 units a second at 0.02 seconds is 0.12, and
    // a runLerp of 0.1 brings a standing racer to 0.012.
    currentSpeed = Lerp(currentSpeed, TargetSpeed() * Time::Delta() * speedCoef, runLerp->value);
    // During a climb the root waits at its path point and the ladder moves the body instead. The
    // lower bound matters because a recoil makes currentSpeed negative.
    if (playerState != PLAYER_STATE::MOVE_UP) totalDistance = std::max(0.0F, totalDistance + currentSpeed);
    HoldAtObstacle();

    _bezierPoint = level->GetBezierPositionAt(totalDistance);
    prevPortionIndex = std::exchange(currentPortionIndex, _bezierPoint.currentPortionIndex);
    Owner().SetPosition(_bezierPoint.globalPosition);
    CheckFloorDistance();
    UpdateRotation();
    UpdatePlayerTransform();
}

void PlayerBase::HoldAtObstacle() {
    if (!obstacleInSight || totalDistance <= forwardCollision.levelDistance) return;
    // If the obstacle allows 10.3 and the step led to 10.4, the racer is put back to 10.3. On the
    // ground it then recoils at -0.08 for a 0.02 second frame.
    totalDistance = forwardCollision.levelDistance;
    currentSpeed = isJumping ? 0 : kRecoilSpeed * Time::Delta();
}

void PlayerBase::CheckFloorDistance() {
    if (prevPortionIndex == currentPortionIndex) return;
    const Portion& previous = *level->portions()[prevPortionIndex];
    const Portion& current = *level->portions()[currentPortionIndex];
    // The sign follows the direction of travel, so stepping back over the same edge gives the
    // opposite rise.
    const float rise = prevPortionIndex < currentPortionIndex ? StepBetween(previous, current, current.Owner())
                                                              : -StepBetween(current, previous, current.Owner());
    constexpr float kRounding = 1e-3F;
    if (std::abs(rise) < kRounding) return;

    // The root has just jumped by the rise, so the offset takes it back: at height 2 a rise of 0.5
    // leaves 1.5, and a drop of 0.5 leaves a grounded body 0.5 above the lower floor.
    playerOffsetPos.y = std::max(0.0F, playerOffsetPos.y - rise);
    playerTransform->SetLocalPosition(playerLaneOffset + playerOffsetPos);
    if (!cameraParent) return;
    SceneObject& rig = cameraParent->Owner();
    // The rig hangs on the root and gets the same correction, or the view would jump at the edge.
    rig.SetLocalPosition({rig.LocalPosition().x, rig.LocalPosition().y - rise, playerTransform->LocalPosition().z});
}

void PlayerBase::UpdateRotation() {
    SceneObject& root = Owner();
    if (changeGravity) {
        root.SetRotation(Lerp(root.Rotation(), _bezierPoint.globalRotation, rotationLerp->value));
        // World gravity is shared, so opponents elsewhere on the track must not overwrite it. The
        // negative value pulls against the path's normal.
        if (_isPlayer) Physics::SetGravity(_bezierPoint.globalNormal * gravity->value);
        return;
    }
    const Quaternion heading = LookRotation(ProjectOnPlane(_bezierPoint.globalTangent, kUp));
    root.SetEulerAngles({0, ToEuler(Lerp(root.Rotation(), heading, rotationLerp->value)).y, 0});
}

void PlayerBase::UpdatePlayerTransform() {
    playerTransform->SetLocalPosition(playerLaneOffset + playerOffsetPos);
    animationTransform->SetLocalRotation(Lerp(animationTransform->LocalRotation(), kNoRotation, playerYRotationLerp));
}

void PlayerBase::MoveOffset() {
    if (playerState != PLAYER_STATE::MOVE_UP) playerVelocity.y += gravity->value * Time::Delta();
    playerOffsetPos += playerVelocity * Time::Delta();

    const float height = playerOffsetPos.y;
    // The floor flag comes from an earlier cast, since this frame's casts follow later. Without a
    // floor the body sinks on, and at -2 it dies.
    if (height < 0 && height > kLandingDepth && downCollision.collision) {
        playerOffsetPos.y = kLandingDepth;  // the down cast lifts it onto the floor
        Land();
    } else if (height <= kDeadlyDepth) {
        Perish();
        // Set after Perish, because PrepareGameOver leaves the state at WAIT.
        playerState = PLAYER_STATE::FALL;
        SetPose(RacerPose::Riding);
    }
}

void PlayerBase::Land() {
    playerVelocity.y = 0;
    isJumping = false;
    isGrounded = true;
}

void PlayerBase::Perish() {
    if (cameraParent) cameraParent->Owner().SetParent(nullptr);
    PrepareGameOver(DeathReason());
}

void PlayerBase::PlaceRootOnPath() {
    Owner().SetPosition(_bezierPoint.globalPosition);
    Owner().SetRotation(_bezierPoint.globalRotation);
}

void PlayerBase::JumpRootTo(const BezierPoint& point) {
    _bezierPoint = point;
    totalDistance = point.realDistance;
    // Run will then see no change of portion, so CheckFloorDistance does not shift a height that
    // already fits the new place.
    currentPortionIndex = point.currentPortionIndex;
    PlaceRootOnPath();
    playerVelocity.y = 0;
    // The remembered obstacle distance was measured from the old place and could pull
    // totalDistance back to it.
    obstacleInSight = false;
}

void PlayerBase::MovePlayerBackOnPath() {
    EndLadderBuilding();
    const auto nearest = level->GetClosestBezierPoint(playerTransform->Position(), currentPortionIndex);
    if (!nearest) return;

    const Ref<SceneObject> rig = cameraParent ? Ref(cameraParent->Owner()) : nullptr;
    // The body is a child of the root and would be carried along by the jump, so its world pose is
    // saved here and restored afterwards. The rig is detached for the same reason.
    const Vector3 position = playerTransform->Position();
    const Quaternion rotation = playerTransform->Rotation();
    if (rig) rig->SetParent(nullptr);
    JumpRootTo(*nearest);
    playerTransform->SetPosition(position);
    playerTransform->SetRotation(rotation);

    const Vector3 local = playerTransform->LocalPosition();
    const GameManager& race = *GameManager::instance;
    // Half the sum of the two ground scales is the limit: with 1 and 5, a body more than 3 units
    // from the path's middle dies. The rig is still detached then, and stays so.
    if (std::abs(local.x) > (race.groundScaleInFirstLevel + race.groundScale) / 2) {
        Perish();
        return;
    }
    // The lane is taken out because UpdatePlayerTransform adds it again: a local x of 1.5 in lane
    // 1 leaves 0.5, which DoUpdate eases away.
    playerOffsetPos = Vector3(local.x, local.y, 0) - playerLaneOffset;
    if (rig) rig->SetParent(Owner());
    ResumeRunning();
}

void PlayerBase::EndFlight() {
    JumpRootTo(flightArrival);
    playerTransform->SetLocalRotation(kNoRotation);
    // The height is read from the body as the flight left it, so gravity carries on from there;
    // any forward offset is dropped.
    playerOffsetPos = {playerOffsetPos.x, playerTransform->LocalPosition().y, 0};
    ResumeRunning();
}

void PlayerBase::ResumeRunning() {
    // A racer that has been stopped keeps its final state and pose.
    if (!isActive) return;
    playerState = PLAYER_STATE::RUN;
    SetPose(RacerPose::Running);
    animator->Play("Running");
}

}  // namespace Zelmor
