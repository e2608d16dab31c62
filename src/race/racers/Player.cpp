/*
 * Turns finger events into climbing and lets the camera rig follow the player's racer. Starting
 * subscribes to the input and stores the rig's rotation, and stopping unsubscribes. In between, a
 * held finger climbs step by step and a lifted one releases the ladder, while the rig is eased
 * after the body at the end of the frame. Losing focus or pausing counts as letting go.
 */
#include "race/racers/Player.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "race/GlobalVariables.h"
#include "race/camera/MainCameraParent.h"
#include "rewards/quests/QuestsManager.h"

namespace Zelmor {
namespace {

constexpr float kReleaseBoost = 2;
constexpr float kVictoryTurnRate = 0.6F;  // of the camera, per second
constexpr float kUpgradeEffectDelay = 0.15F;

}  // namespace

void Player::StartPlayer() {
    // A second start would subscribe the finger handlers again and take a rotation from mid-race
    // as the one to return to.
    if (isStarted) return;
    isStarted = true;
    PlayerBase::StartPlayer();
    if (cameraParent) cameraParentRotationAtStart = cameraParent->Owner().LocalRotation();
    EnableTouch();
    TouchDown = false;
}

void Player::StopPlayer(bool die) {
    PlayerBase::StopPlayer(die);
    DisableTouch();
}

void Player::OnLevelCompleted(int /*completedLevel*/, bool /*success*/, int /*score*/) {
    StopPlayer(false);
}

void Player::DoUpdate(bool gameHasStarted) {
    if (won && cameraParent) {
        SceneObject& camera = cameraParent->mainCamera->Owner();
        const Quaternion onWinner = LookRotation(transformForBackPack->Position() - camera.Position());
        camera.SetRotation(Lerp(camera.Rotation(), onWinner, Time::Delta() * kVictoryTurnRate));
    }
    PlayerBase::DoUpdate(gameHasStarted);
}

void Player::AfterFrameStep() {
    if (!playerStarted || !cameraParent) return;
    const bool isCarried = playerState == PLAYER_STATE::FALL || playerState == PLAYER_STATE::FLY;
    // The rig follows more tightly in a fall or flight: with a step of 0.02 seconds it closes 30
    // percent of the gap instead of 18.
    const float ease = (isCarried ? 15.0F : 9.0F) * Time::FixedStep();
    // Drops the sideways part, so the view doesn't swing when the body shifts across the track.
    const Vector3 target = playerTransform->LocalPosition() * Vector3(0, 1, 1);

    SceneObject& rig = cameraParent->Owner();
    Vector3 position = rig.LocalPosition();
    // While climbing, the depth is taken over at once and only the rest is eased.
    if (playerState == PLAYER_STATE::MOVE_UP) position.z = target.z;
    rig.SetLocalPosition(Lerp(position, target, ease));
    rig.SetLocalRotation(Lerp(rig.LocalRotation(), cameraParentRotationAtStart, ease));
    cameraParent->StandUpright();
}

void Player::EnableTouch() {
    Input::FingerUpdate().Add(this, &Player::TouchOnTouchDown);
    Input::FingerUp().Add(this, &Player::TouchOnTouchUp);
}

void Player::DisableTouch() {
    Input::FingerUpdate().RemoveAll(this);
    Input::FingerUp().RemoveAll(this);
}

bool Player::ObeysFinger() const {
    return playerState != PLAYER_STATE::FLY && !forceTouchDown;
}

void Player::TouchOnTouchDown() {
    // Noted even when the finger isn't obeyed, so TouchDown tells whether it is down during a
    // flight as well.
    TouchDown = true;
    if (ObeysFinger()) PlayerMoveUp();
}

void Player::TouchOnTouchUp() {
    // In the live tutorial a lifted finger changes nothing: the ladder isn't released and
    // TouchDown stays set.
    if (GlobalVariables::isInLiveTuto()) return;
    const int rungs = ObeysFinger() ? ReleaseLadder(kReleaseBoost) : 0;
    // A ladder of a single rung doesn't count for the quest.
    if (rungs > 1) QuestsManager::MakeXLadders(rungs);
    TouchDown = false;
}

void Player::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) LetGo();
}

void Player::OnPauseChanged(bool isPaused) {
    if (isPaused) LetGo();
}

// The finger may be lifted while the game isn't listening, so the climb is ended here. It doesn't
// go through ReleaseLadder, and no rungs are reported to the quests.
void Player::LetGo() {
    TouchDown = false;
    StopMoveUp(false);
}

void Player::OnUpgradeCompetence(const std::string& upgradeName) {
    for (const auto& [name, particles] :
         {std::pair{"Offline Earnings", particleUpgradeOfflineEarnings}, std::pair{"Force", particleUpgradeSpeed}}) {
        // Both effects go off first, so the matching one starts afresh even if it was still
        // showing. Its delay is unscaled and also runs out while game time stands still.
        particles->Owner().SetActive(false);
        if (upgradeName != name) continue;
        Tween::DelayedCall(kUpgradeEffectDelay, Bind(particles->Owner(), &SceneObject::SetActive, true)).Unscaled();
    }
}

void Player::SetAltLook(bool isAltLook) {
    for (const Ref<SceneObject>& part : activateIfAltLook) part->SetActive(isAltLook);
    for (const Ref<SceneObject>& part : activateIfRegular) part->SetActive(!isAltLook);
}

}  // namespace Zelmor
