#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

class ButtonTestAppUAMarrowby;
class CreativeTestCanvas;

/// The hidden unlock: a run of taps on its button, within one scene and without a pause, shows the test app's entry
/// button for good on this device.
class ButtonEventHandler : public Component {
public:
    static constexpr std::string_view kUnlockedKey = "Canvas Creative Test App";
    static constexpr int kUnlockThreshold = 7;

    Ref<ButtonTestAppUAMarrowby> buttonTestAppUAMarrowby;
    int touchCount = 0;

    void OnCreated() override;
    void OnEnable() override { ShowEntryIfUnlocked(); }
    void OnDisable() override { ResetCounter(); }
    void OnPauseChanged(bool isPaused) override;
    void OnFocusChanged(bool hasFocus) override;

    void OnClicked();
    void ResetCounter() { touchCount = 0; }
    void SceneManagerOnsceneLoaded(int /*scene*/) { ResetCounter(); }
    void SceneManagerOnsceneUnloaded(int /*scene*/) { ResetCounter(); }
    void SceneManagerOnactiveSceneChanged(int /*scene*/) { ResetCounter(); }

    static Ref<CreativeTestCanvas> canvasTestAppTemplate();

private:
    void ShowEntryIfUnlocked() const;
    void ShowEntry(bool shown) const;
};

}  // namespace Zelmor
