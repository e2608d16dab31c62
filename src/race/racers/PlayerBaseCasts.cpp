#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "race/planks/BackPack.h"
#include "race/racers/PlayerBase.h"

namespace Zelmor {
namespace {

constexpr LayerMask kBlockers{Layers::Wall, Layers::Obstacle, Layers::Danger, Layers::Slide};
constexpr LayerMask kFloors = kBlockers | LayerMask{Layers::Ground, Layers::Player};
constexpr float kClimbingCastLength = 2.5F;
constexpr float kDownCastLength = 8;
constexpr float kUpCastLength = 0.9F;
constexpr float kArmsRoom = 4;  // in radii: room for the planks in a racer's arms

/// Notes a cast's result, and answers whether it met anything. The mouth of a pipe counts as nothing.
bool Record(CollisionInfo& info, const std::optional<CastHit>& hit, float distanceOffset) {
    const int layer = hit ? hit->collider->Owner().Layer() : 0;
    info.collision = hit && !(layer == Layers::Slide && hit->collider->IsTrigger());
    if (!info.collision) return false;
    info.layer = layer;
    info.collisionDistance = hit->distance + distanceOffset;
    return true;
}

}  // namespace

void PlayerBase::CheckForwardCollisions() {
    CheckForObstacles();
    HoldAtObstacle();
}

void PlayerBase::CheckForObstacles() {
    collider->SetEnabled(false);
    const Vector3 centre = playerTransform->TransformPoint(CollisionCenter);
    CastForward(centre);
    CastDown(centre);
    CastUp(centre);
    collider->SetEnabled(true);
}

void PlayerBase::CastForward(Vector3 centre) {
    // The cast starts a body's width back, since it would ignore a wall that the racer touches already.
    const Vector3 direction = _bezierPoint.globalGroundTangent;
    const Vector3 start = centre - direction * 2.0F * _globalRadius;
    const Vector3 half = TransformVector(playerTransform->LocalToWorld(), kUp * capsuleHeight / 2.0F);
    const bool isInPit = !downCollision.collision && playerOffsetPos.y < 0;
    // Planks in the arms keep the racer further back from a wall, so it looks that much further ahead: otherwise it
    // would lose sight of the wall at the place where it stops, run on, and be put back again and again.
    const float length = (playerState == PLAYER_STATE::MOVE_UP ? kClimbingCastLength : originalCastDist) +
                         (HoldsPlanksInArms() ? kArmsRoom * _globalRadius : 0);
    const auto hit = Physics::CapsuleCast(start - half, start + half, _globalRadius, direction, length,
                                          isInPit ? kBlockers | LayerMask{Layers::Ground} : kBlockers);
    if (!Record(forwardCollision, hit, hit ? -ClearanceBefore(*hit) : 0)) {
        obstacleInSight = false;
        return;
    }

    const Vector3 place = start - Owner().Forward() * capsuleRadius + direction * hit->distance;
    const int moved = ToInt(100 * glm::dot(direction, place - _savedPos));
    if (obstacleInSight && moved == _savedDist) return;
    obstacleInSight = true;
    _savedPos = place;
    _savedDist = moved;
    forwardCollision.levelDistance = totalDistance + forwardCollision.collisionDistance;
}

bool PlayerBase::HoldsPlanksInArms() const {
    return ABTestHandler::instance->LOG_IN_HANDS() && backPack->PlanksCount() > 0;
}

float PlayerBase::ClearanceBefore(const CastHit& hit) const {
    const float width = 2 * _globalRadius;
    // An obstacle is there to be run into: kept at arm's length, it would hold the racer for ever.
    if (!HoldsPlanksInArms() || hit.collider->Owner().Layer() == Layers::Obstacle) return width;
    const bool runsRightIn = ABTestHandler::instance->LOG_IN_HANDS_HARDER() &&
                             (isWinner || !Physics::OverlapSphere(hit.point, width, {Layers::Danger}).empty());
    return runsRightIn ? width : width + kArmsRoom * _globalRadius;
}

void PlayerBase::CastDown(Vector3 centre) {
    const Vector3 down = changeGravity ? -Owner().Up() : -Normalized(_bezierPoint.globalNormal);
    const float scale = playerTransform->WorldScale().x;
    const Vector3 start = centre - down * scale / 2.0F;
    const auto hit = Physics::SphereCast(start, _globalRadius, down, kDownCastLength * scale, kFloors);
    if (!Record(downCollision, hit, _globalRadius)) return;

    const float floor = Owner().InverseTransformPoint(start + down * downCollision.collisionDistance).y;
    const float height = playerOffsetPos.y;
    const bool isDescending = playerVelocity.y <= 0;
    if (playerState != PLAYER_STATE::MOVE_UP && floor >= height && downCollision.layer != Layers::Danger) {
        playerOffsetPos.y = floor;
        if (isDescending) TouchFloor();
    } else if (isDescending && playerState == PLAYER_STATE::RUN && height > 0 &&
               height - floor > minimumFloorDistanceFalling) {
        isGrounded = false;
        SetPose(RacerPose::Airborne);
    }
}

void PlayerBase::TouchFloor() {
    if (isActive) {
        playerState = PLAYER_STATE::RUN;
        SetPose(RacerPose::Running);
    }
    Land();
    UpdatePlayerTransform();
}

void PlayerBase::CastUp(Vector3 centre) {
    const Vector3 up = changeGravity ? playerTransform->Up() : Normalized(_bezierPoint.globalNormal);
    const auto hit = Physics::SphereCast(centre, _globalRadius, up, kUpCastLength, kFloors);
    if (!Record(upCollision, hit, _globalRadius)) return;

    if (playerState == PLAYER_STATE::FALL) {
        BreakCurrentStick();
    } else if (playerState == PLAYER_STATE::MOVE_UP) {
        StopMoveUp(true);
        playerTransform->SetLocalEulerAngles(playerTransform->LocalEulerAngles() * Vector3(0, 1, 1));
    }
}

bool PlayerBase::IsObstacleWithin(float distance) const {
    return obstacleInSight && forwardCollision.IsWithin(distance);
}

}  // namespace Zelmor
