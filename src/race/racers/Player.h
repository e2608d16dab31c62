/*
 * Extends the shared racer with what the player alone adds: finger input, a second look and two
 * particle systems. It hooks into the base's start, stop and update calls, and both public look
 * switches end in the same private setter.
 */
#pragma once

#include <vector>

#include "race/racers/PlayerBase.h"

namespace Zelmor {

class ParticleSystem;

/// The human racer: a held finger builds a ladder, and lifting it drops the ladder. The camera rig follows it.
class Player : public PlayerBase {
public:
    std::vector<Ref<SceneObject>> activateIfAltLook;
    std::vector<Ref<SceneObject>> activateIfRegular;
    Ref<ParticleSystem> particleUpgradeOfflineEarnings;
    Ref<ParticleSystem> particleUpgradeSpeed;

    void StartPlayer() override;
    void StopPlayer(bool die) override;
    void DoUpdate(bool gameHasStarted) override;
    void AfterFrameStep() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool isPaused) override;

    void OnLevelCompleted(int completedLevel, bool success, int score);
    void OnUpgradeCompetence(const std::string& upgradeName);
    void ShowAltLook() { SetAltLook(true); }
    void HideAltLook() { SetAltLook(false); }

private:
    void EnableTouch();
    void DisableTouch();
    void TouchOnTouchDown();
    void TouchOnTouchUp();
    bool ObeysFinger() const;
    void LetGo();
    void SetAltLook(bool isAltLook);

    // Kept apart from the base's playerStarted, which is the flag IsRacing reads, so setting this
    // one does not by itself make the racer run.
    bool isStarted = false;
    Quaternion cameraParentRotationAtStart = kNoRotation;
};

}  // namespace Zelmor
