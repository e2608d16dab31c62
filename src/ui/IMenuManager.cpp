/*
 * Runs the interface's root object from creation to quit. Creation claims the shared instance,
 * hooks the scene events and hides the panels; the start step then loads the game scene, and later
 * loads come back through OnSceneLoaded and INIT. Points and level ends arrive at the public On...
 * methods, which update the shared scores and go through the static entries, so that overrides of
 * the underscored methods take effect. Praise and combo counts share one label, whose scale tweens
 * are keyed to its scene object and whose fades are keyed to the text, so stopping one kind leaves
 * the other running.
 */
#include "ui/IMenuManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/storage/StoredSettings.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/flow/TimeScales.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/Score.h"
#include "ui/effects/ITextScoreInGame.h"
#include "ui/effects/UIConfettis.h"
#include "ui/panels/PanelElements.h"
#include "ui/panels/UIPanelGameOver.h"
#include "ui/panels/UIPanelSuccess.h"
#include "ui/progress/Progression.h"
#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {
namespace {

template <class T>
void HideIfSet(const Ref<T>& widget) {
    if (widget) widget->Owner().SetActive(false);
}

// Switches the panel's object and component on and hides only its container, so the panel is live
// before it has anything to show.
void WakeHidden(const Ref<UIPanelLevelEndInterface>& panel) {
    if (!panel) return;
    panel->SetActive(true);
    panel->SetEnabled(true);
    panel->container->Hide();
}

}  // namespace

// In both sets of numbers used below, delay plus fade equals the growth: 0.15 + 0.5 = 0.65 and 1 +
// 1 = 2. The label is therefore gone just as it stops growing.
struct IMenuManager::CongratsMotion {
    float endScale;
    float growDuration;
    float fadeDelay;
    float fadeDuration;
};

// The first root to get here becomes the instance. A later one switches itself off and is
// destroyed without running DOAwake, so it neither resets the score nor hooks the scene events
// there.
void IMenuManager::OnCreated() {
    for (const auto& element : _savePositionAwakeAndResetOnEnableList) element->INIT();
    if (instance) {
        Owner().SetActive(false);
        Destroy(Owner());
    } else {
        DOAwake();
    }
}

void IMenuManager::StartStep() {
    menuManagerCanvasGroup->alpha = 1;
    // Hooked before the load below, so that INIT also runs for the first level.
    Scenes::Loaded().Add(this, &IMenuManager::INIT);
    HideIfSet(textNewBestScore);
    if (progression) progression->SetShown(false);
    TXSceneManager::LoadScene(BuildScene::kGame);
}

void IMenuManager::QuitStep() {
    Log::Info("IMenuManager OnApplicationQuit");
}

// Reads the diamond count from storage again, which overwrites whatever Add1Diamond_ added on
// screen. The canvas camera is set again here because a newly loaded level brings its own main
// camera.
void IMenuManager::INIT() {
    HideIfSet(textNewBestScore);
    HideIfSet(gameModeSelectionCanvasGroup);
    ShowDiamonds(StoredSettings::GetInt("DIAMOND_COUNT"));
    textComboCount->Owner().SetLocalScale(0);
    if (useSceneCamInsteadOfUICam->value) canvas->worldCamera = Camera::Main();
}

void IMenuManager::OnGameStarted(bool started) {
    if (started) DO_ON_START();
}

// The floating text may be suppressed by the static entry, but the points count all the same.
// Listeners receive the new total, not the gain: 12 points plus 5 sends 17.
void IMenuManager::OnAddPoint(int pointToAdd) {
    SpawnTextInGameUI(fmt::format("+{}", pointToAdd), textScorePosition->value);
    Score::SetValue(Score::value() + pointToAdd);
    onScoreUpdated.Invoke(Score::value());
}

void IMenuManager::OnLevelCompleted(int level, bool success) {
    success ? OnSuccess(level) : OnGameOver(level);
}

void IMenuManager::OnLevelCompleted(int level, bool success, int /*score*/) {
    OnLevelCompleted(level, success);
    if (success && uiConfettis) uiConfettis->Show();
}

void IMenuManager::OnGameManagerStarted() {
    HideCongrats_();
    if (uiConfettis) uiConfettis->Hide();
}

void IMenuManager::DOCongrats_(const std::string& text) {
    if (!isOldDevice->value) ShowCongrats(text, {1.1F, 0.65F, 0.15F, 0.5F});
}

void IMenuManager::DOCongratsLONG_(const std::string& text) {
    ShowCongrats(text, {1.25F, 2, 1, 1});
}

// Stops the growth at its present size, then fades the label out from its present alpha without a
// delay.
void IMenuManager::HideCongrats_() {
    Tween::Kill(textComboCount->Owner());
    FadeCongrats(0.15F, 0);
}

// A count of zero or less hides the label at once. Otherwise the text and the number are joined
// with nothing between them, so a separating space has to come with the text.
void IMenuManager::AnimTextComboCount_(const std::string& text, int comboCount) {
    if (comboCount <= 0) {
        HideIfSet(textComboCount);
        return;
    }
    textComboCount->SetText(fmt::format("{}{}", text, comboCount));
    SUtil::SetAndDoScale(textComboCount->Owner(), 1.25F, 1, 0.15F).Unscaled(tweenIndependantTimeScale);
}

void IMenuManager::AnimOutTextComboCount_(float duration, float delay) {
    SceneObject& label = textComboCount->Owner();
    // Ends a pop still running on the label, so that two tweens do not pull its scale in different
    // directions.
    Tween::Kill(label);
    Tween::Scale(label, 0, duration).Delay(delay).Unscaled(tweenIndependantTimeScale);
}

Ref<ITextScoreInGame> IMenuManager::SpawnTextInGameUI_(const std::string& text, Vector3 screenPosition) {
    if (!textScoreInGameUITemplate) return {};
    return textScoreInGameUITemplate->GetPooledInstance<ITextScoreInGame>()->INIT(text, screenPosition);
}

// Two yoyo loops take the text from 1 to 1.1 and back to 1, in 0.3 seconds altogether.
void IMenuManager::Add1Diamond_() {
    ShowDiamonds(diamondCount + 1);
    if (textDiamond) SUtil::SetAndDoScale(textDiamond->Owner(), 1, 1.1F, 0.15F).Loops(2, Loop::Yoyo);
}

int IMenuManager::GetLastScore_() {
    return Score::value();
}

// Equalling the best score changes nothing and raises no event; only a higher score is written.
void IMenuManager::SaveLastScore_(bool /*isSuccess*/) {
    if (BestScore::value() >= Score::value()) return;
    BestScore::SetValue(Score::value());
    onBestScoreUpdated.Invoke(Score::value());
}

void IMenuManager::ResetLastScore_() {
    Score::SetValue(0);
}

void IMenuManager::OnSuccess_(int /*level*/) {
    SaveLastScore(true);
}

// Saving has to come before the reset. With a best of 40 and a score of 55, the best becomes 55
// and the score 0; the other way round, the 55 would be lost. A win skips the reset, so the score
// carries on into the next level.
void IMenuManager::OnGameOver_(int /*level*/) {
    SaveLastScore(false);
    ResetLastScore();
}

// Keeps the old total as the previous score before adding, so that both ends of the fill are
// known. The extra 1 means that 12 metres add 13, and that a run of 0 metres still adds 1. Without
// a progression widget the callback is dropped, not called.
void IMenuManager::ShowProgression_(float meters, Action callback) {
    if (!progression) return;
    SUtil::SetCumulatedScore_previous(SUtil::cumulatedScore());
    SUtil::SetCumulatedScore(SUtil::cumulatedScore() + ToInt(meters + 1));
    progression->SetShown(true);
    progression->DOFill(std::move(callback));
}

void IMenuManager::DOFadeOutProgression_(float duration, float delay) {
    if (!progression) return;
    CanvasTween::Fade(progression->canvasGroupParent, 0, duration).Delay(delay).Unscaled(tweenIndependantTimeScale);
}

// Sets the instance first, then the shared values and scene hooks, then the widgets. INIT comes
// last and is virtual, so an override finds the panels and the text pool already prepared.
void IMenuManager::DOAwake() {
    instance = this;
    Owner().KeepAcrossLoads();
    ResetTimeScales();
    Score::SetValue(0);
    uiCam->value = UI_CAM->Owner();
    Scenes::Unloaded().Add(this, &IMenuManager::SwitchCameraIfNoInterface);
    Scenes::Loaded().Add(this, &IMenuManager::OnSceneLoaded);

    // The whole interface stays invisible until StartStep or a finished load sets this back to 1.
    menuManagerCanvasGroup->alpha = 0;
    HideIfSet(textComboCount);
    if (uiPanelInGame) uiPanelInGame->SetActive(true);
    WakeHidden(uiPanelSuccess);
    WakeHidden(uiPanelGameOver);

    textScoreInGameUITemplate = MenuManagerSettings::instance->textScoreInGameUiTemplate;
    if (textScoreInGameUITemplate) textScoreInGameUITemplate->InitPool(canvas->Owner());
    INIT();
}

void IMenuManager::OnSceneLoaded() {
    SwitchCameraIfNoInterface();
    menuManagerCanvasGroup->alpha = 1;
    cam = Camera::Main();
    // The pool belongs to this root and outlives the level, so texts still floating from the last
    // level are returned here.
    if (textScoreInGameUITemplate) textScoreInGameUITemplate->DespawnAll();
}

// This toggles the camera instead of setting a state, so an unload followed by a load leaves it as
// it was.
void IMenuManager::SwitchCameraIfNoInterface() const {
    if (NO_UI && NO_UI->value) UI_CAM->Owner().SetActive(!UI_CAM->Owner().IsActiveInHierarchy());
}

void IMenuManager::ShowCongrats(const std::string& text, const CongratsMotion& motion) const {
    SceneObject& label = textComboCount->Owner();
    label.SetActive(true);
    textComboCount->SetText(text);
    // An earlier fade may have left the alpha at 0, and the new text would then stay unseen.
    textComboCount->color.a = 0.75F;
    SUtil::SetAndDoScale(label, 1, motion.endScale, motion.growDuration).Unscaled(tweenIndependantTimeScale);
    FadeCongrats(motion.fadeDuration, motion.fadeDelay);
}

// The earlier fade is killed first; otherwise its completion could switch the label off in the
// middle of a new text.
void IMenuManager::FadeCongrats(float duration, float delay) const {
    Tween::Kill(textComboCount);
    CanvasTween::Fade(textComboCount, 0, duration)
        .Delay(delay)
        .Unscaled(tweenIndependantTimeScale)
        .OnComplete(Bind(textComboCount->Owner(), &SceneObject::SetActive, false));
}

void IMenuManager::ShowDiamonds(int count) {
    diamondCount = count;
    if (textDiamond) textDiamond->SetText(std::to_string(count));
}

}  // namespace Zelmor
