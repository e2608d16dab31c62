#include "ui/IMenuManager.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/flow/TimeScales.h"
#include "framework/values/Score.h"

namespace Zelmor {

struct IMenuManager::CongratsMotion {
    float endScale;
    float growDuration;
    float fadeDelay;
    float fadeDuration;
};

void IMenuManager::DOCongrats(const std::string& text) {
    if (instance && !instance->isOldDevice->value) instance->ShowCongrats(text, {1.1F, 0.65F, 0.15F, 0.5F});
}

void IMenuManager::DOCongratsLONG(const std::string& text) {
    if (instance) instance->ShowCongrats(text, {1.25F, 2, 1, 1});
}

void IMenuManager::AnimOutTextComboCount(float duration, float delay) {
    if (!instance || !instance->textComboCount) return;
    SceneObject& label = instance->textComboCount->Owner();
    Tween::Kill(label);
    Tween::Scale(label, 0, duration).Delay(delay).Unscaled(instance->tweenIndependantTimeScale);
}

void IMenuManager::ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) {
    if (onRewardedVideoSuccess) onRewardedVideoSuccess(false);
}

void IMenuManager::OnCreated() {
    if (instance) {
        Owner().SetActive(false);
        Destroy(Owner());
        return;
    }
    instance = this;
    ResetTimeScales();
    menuManagerCanvasGroup->alpha = 0;
    uiCam->value = UI_CAM->Owner();
    Score::SetValue(0);
    if (textComboCount) textComboCount->Owner().SetActive(false);
    Owner().KeepAcrossLoads();
}

void IMenuManager::StartStep() {
    menuManagerCanvasGroup->alpha = 1;
    TXSceneManager::LoadScene(BuildScene::kGame);
}

void IMenuManager::QuitStep() {
    Log::Info("IMenuManager OnApplicationQuit");
}

void IMenuManager::OnGameStarted(bool started) {
    if (started) doOnStart.Invoke();
}

void IMenuManager::OnAddPoint(int pointToAdd) {
    Score::SetValue(Score::value() + pointToAdd);
    onScoreUpdated.Invoke(Score::value());
}

void IMenuManager::OnLevelCompleted(int /*currentLevel*/, bool levelCompleted, int /*score*/) {
    if (BestScore::value() < Score::value()) {
        BestScore::SetValue(Score::value());
        onBestScoreUpdated.Invoke(Score::value());
    }
    if (!levelCompleted) Score::SetValue(0);
}

void IMenuManager::ShowCongrats(const std::string& text, const CongratsMotion& motion) const {
    if (!textComboCount) return;
    SceneObject& label = textComboCount->Owner();
    Tween::Kill(textComboCount);
    Tween::Kill(label);
    label.SetActive(true);
    label.SetLocalScale(1);
    textComboCount->SetText(text);
    textComboCount->color.a = 0.75F;
    Tween::Scale(label, motion.endScale, motion.growDuration).Unscaled(tweenIndependantTimeScale);
    CanvasTween::Fade(textComboCount, 0, motion.fadeDuration)
        .Delay(motion.fadeDelay)
        .Unscaled(tweenIndependantTimeScale)
        .OnComplete(Bind(label, &SceneObject::SetActive, false));
}

}  // namespace Zelmor
