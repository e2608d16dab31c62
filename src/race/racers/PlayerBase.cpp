/*
 * Takes a racer through its life: set up on the track, started, bumped, boosted, killed or
 * stopped. Init must come first, because it supplies the level and marks the racer active;
 * StartPlayer then lets DoUpdate work. Death goes through PrepareGameOver, which hands the body to
 * physics and stops an opponent directly, the player by way of the GameManager. The isActive flag
 * ties these together: once StopPlayer clears it, further hits, deaths and stops return at once.
 */
#include "race/racers/PlayerBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/utilities/PerfectMessages.h"
#include "race/GameManager.h"
#include "race/effects/AnimationManager.h"
#include "race/planks/BackPack.h"
#include "race/planks/Plank.h"
#include "race/track/Level.h"
#include "ui/IMenuManager.h"

namespace Zelmor {

Ref<PlayerBase> PlayerBase::Of(const Collider& collider) {
    const SceneObject& body = collider.Owner();
    return body.Layer() == Layers::Player ? body.GetComponentInParent<PlayerBase>() : nullptr;
}

void PlayerBase::Init(bool isPlayer, const Ref<Level>& track, int /*playersCount*/, const MaterialPtr& newMaterial,
                      const Ref<MainCameraParent>& rig) {
    _isPlayer = isPlayer;
    level = track;
    cameraParent = rig;
    if (!playerRigidBody) playerRigidBody = Owner().GetComponentInChildren<Rigidbody>();
    // Until PrepareGameOver turns this off, the body is moved by code and not by physics.
    playerRigidBody->SetKinematic(true);

    _bezierPoint = level->GetBezierPositionAt(0);
    PlaceRootOnPath();
    playerTransform->SetLocalPosition(playerTransform->LocalPosition() + playerLaneOffset);
    SetPose(RacerPose::Idle);
    isActive = true;
    // The casts work in world units, so the radius is scaled once here: 0.5 on a body scaled by 2
    // gives 1. Just the x scale is read, which assumes an even scale.
    _globalRadius = capsuleRadius * playerTransform->WorldScale().x;

    if (newMaterial) playerRenderer->material = newMaterial;
    backPack->player = this;
    DrawClimbSpeed();
    if (ABTestHandler::instance->LOG_IN_HANDS()) hands.SetUp(*this);
}

void PlayerBase::DrawClimbSpeed() {
    const float upgrade = upgradeSpeed->value;
    // With an upgrade value of 2 the player climbs at 2 * 3 + 5 = 11, while an opponent draws
    // something between 8 and 12. The speed test below would turn 11 into 16.5.
    upSpeed = _isPlayer ? upgrade * 3 + 5 : upgrade * (2 + Random::Float(0, 2)) + 4;
    if (ABTestHandler::instance->LADDER_SPEED_X2()) upSpeed *= 1.5F;
}

void PlayerBase::SetPose(RacerPose pose) const {
    animator->SetInteger("STATE", static_cast<int>(pose));
}

void PlayerBase::TakePoseOf(const PlayerBase& other) {
    Owner().SetPosition(other.Owner().Position());
    Owner().SetRotation(other.Owner().Rotation());
    playerTransform->SetLocalPosition(other.playerTransform->LocalPosition());
    playerTransform->SetLocalRotation(other.playerTransform->LocalRotation());
}

void PlayerBase::SetPlayerXOffset(float x) {
    playerLaneOffset = {x, 0, 0};
    playerYRotationLerp = x;
}

void PlayerBase::UpdatePlayerReactionObstacle(int playerID, int numberOfOpponents) {
    if (_isPlayer || !GameManager::HasOpponentPack()) return;
    const int share = numberOfOpponents == 0 ? 1 : 1 / numberOfOpponents;
    originalCastDist = 1.5F + 0.5F * static_cast<float>(playerID * share);
}

void PlayerBase::StartStep() {
    constexpr int kEffectsCarried = 2;  // a boost's trail and a perfect climb's burst ride on the body
    ladders.Prepare(Owner().Parent(), Plank::CountInLevel());
    playerTransform->ReserveChildren(playerTransform->ChildCount() + kEffectsCarried);
}

void PlayerBase::StartPlayer() {
    playerStarted = true;
    Tween::Kill(Owner());
}

void PlayerBase::StopPlayer(bool die) {
    if (!isActive) return;
    // Has to run while isActive is still set, since StopMoveUp ignores an inactive racer. It turns
    // a climb into FALL, which the next line then sees.
    StopMoveUp(true);
    if (playerState == PLAYER_STATE::FALL) BreakCurrentStick();

    isActive = false;
    playerStarted = false;
    Tween::Kill(Owner());
    // Y stays free, so a body that has been given gravity can still drop straight down.
    playerRigidBody->SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation);
    backPack->DeadBackPack();
    hands.SetCarrying(false);

    SetPose(RacerPose::Idle);
    if (die) {
        animator->Play("Dying");
    } else {
        playerState = PLAYER_STATE::WAIT;
    }
    if (isWinner && animationManager) Celebrate();
}

void PlayerBase::Celebrate() {
    constexpr float kTurnTime = 2;
    Tween::LocalRotate(playerTransform, {0, 180, 0}, kTurnTime).Ease(Easing::InOutSine);
    Tween::LocalMove(playerTransform, Axis::Z, -0.5F, kTurnTime).Relative().Ease(Easing::InOutSine);
    // A stopped racer gets no more Follow calls from DoUpdate, so the pack must hang on the figure
    // to go along with the dance.
    StrapBackPack();
    animationManager->SetDanceAnim();
}

void PlayerBase::StrapBackPack() {
    backPack->Owner().SetParent(transformForBackPack->Parent());
}

void PlayerBase::DoCollisionWith(int layer, float bumpForce, float slowDown) {
    if (!isActive) return;
    if (layer == Layers::Danger) {
        PrepareGameOver(DeathReason());
    } else if (layer == Layers::Obstacle) {
        // With a slowDown of 0.5 and a bumpForce of -2, a speed of 0.2 becomes 0.1 - 0.04 = 0.06
        // in a frame of 0.02 seconds.
        currentSpeed = currentSpeed * slowDown + Time::Delta() * bumpForce;
        animator->Play("Stumble");
    }
}

std::string PlayerBase::DeathReason() const {
    return _isPlayer ? "killed" : "";
}

void PlayerBase::PrepareGameOver(const std::string& why) {
    if (!isActive) return;
    // Leaving MOVE_UP or FALL first means that the base's StopPlayer finds no climb to end and no
    // falling ladder to break.
    playerState = PLAYER_STATE::WAIT;
    StrapBackPack();
    playerRigidBody->SetKinematic(false);
    playerRigidBody->SetUseGravity(true);

    if (_isPlayer) {
        GameManager::instance->OnGameOver(why);  // which stops the player
    } else {
        StopPlayer(true);
    }
}

void PlayerBase::Boost(Vector3 forceStart, Vector3 forceEnd, float duration, bool longCongrats) {
    if (_isPlayer) {
        const auto congratulate = longCongrats ? IMenuManager::DOCongratsLONG : IMenuManager::DOCongrats;
        congratulate(PerfectMessages::GetPerfectMessage());
    }
    boostVector = forceStart;
    // An earlier boost would otherwise go on writing boostVector alongside the new one.
    boostTween.Kill();
    boostTween =
        Tween::Field(this, boostVector, forceEnd, duration).OnComplete(Bind(this, [this] { boostVector = kZero; }));
}

}  // namespace Zelmor
