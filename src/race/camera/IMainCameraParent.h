#pragma once

#include <string>

#include "framework/components/TXBehaviour.h"
#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Camera;

/// Base of the rig that carries the main camera, with a hook for each event of the game's flow.
class IMainCameraParent : public TXBehaviour {
public:
    Ref<Camera> mainCamera;
    Ref<GlobalFloat> screenWidth;
    Ref<GlobalFloat> screenHeight;
    Ref<TXGameEvent> OnAnimCamUpgradeUICompleted;

    /// Backs off on a screen narrower than 9:16, so that the same width stays in view.
    virtual void OnGameManagerStarted();
    virtual void OnGameHasStarted(bool /*isStarted*/) {}
    virtual void OnFeverStart() {}
    virtual void OnFeverEnd() {}
    virtual void OnLevelCompleted(int level, bool isSuccess, int score);
    virtual void OnGameOver() {}
    virtual void OnSuccess() {}
    virtual void OnClickedStartButton() {}
    virtual void OnClickedNextButton() {}
    /// Zooms in on the player and out again.
    virtual void OnUpgradeCompetence(const std::string& competenceUpgraded);
};

}  // namespace Zelmor
