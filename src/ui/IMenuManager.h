#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Camera;
class Canvas;
class CanvasGroup;
class Text;

/// The root of the interface. It outlives every level, and its start loads the first. Its static entries do nothing
/// while there is no root, or no widget for them to act on.
class IMenuManager : public Component {
public:
    static inline Ref<IMenuManager> instance;

    Ref<GlobalBool> isOldDevice;
    Ref<GlobalSceneObject> uiCam;
    Ref<Camera> UI_CAM;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> menuManagerCanvasGroup;
    /// Shared by words of praise and combo counts.
    Ref<Text> textComboCount;
    bool tweenIndependantTimeScale = true;
    Event<> doOnStart;
    Event<int> onScoreUpdated;
    Event<int> onBestScoreUpdated;

    /// Flashes a text in the middle of the screen; an old device is spared the short form.
    static void DOCongrats(const std::string& text);
    static void DOCongratsLONG(const std::string& text);
    static void AnimOutTextComboCount(float duration, float delay);
    /// Answers false at once when there is no offer to make.
    static void ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess);

    void OnCreated() override;
    void StartStep() override;
    void QuitStep() override;

    void OnGameStarted(bool started);
    void OnAddPoint(int pointToAdd);
    void OnLevelCompleted(int currentLevel, bool levelCompleted, int score);

private:
    struct CongratsMotion;

    void ShowCongrats(const std::string& text, const CongratsMotion& motion) const;
};

class MenuManager : public IMenuManager {};

}  // namespace Zelmor
