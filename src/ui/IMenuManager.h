#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Camera;
class Canvas;
class CanvasGroup;
class ContinueScreen;
class ITextScoreInGame;
class PanelMunition;
class Progression;
class SavePositionAwakeAndResetOnEnable;
class Text;
class UIConfettis;
class UIPanelGameOver;
class UIPanelSuccess;

/// The root of the interface. It outlives every level, and its start loads the first. Its static entries do nothing
/// while there is no root, or no widget for them to act on.
class IMenuManager : public Component {
public:
    static inline Ref<IMenuManager> instance;

    Ref<GlobalBool> NO_TEXT_SCORE;
    /// When true, each load and unload switches the interface camera.
    Ref<GlobalBool> NO_UI;
    Ref<GlobalBool> isOldDevice;
    Ref<GlobalBool> useSceneCamInsteadOfUICam;
    Ref<GlobalVector3> textScorePosition;
    Ref<GlobalSceneObject> uiCam;

    Ref<Camera> UI_CAM;
    /// The loaded level's main camera.
    Ref<Camera> cam;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> menuManagerCanvasGroup;
    Ref<CanvasGroup> gameModeSelectionCanvasGroup;
    std::vector<Ref<SavePositionAwakeAndResetOnEnable>> _savePositionAwakeAndResetOnEnableList;
    Ref<SceneObject> uiPanelInGame;
    Ref<UIPanelSuccess> uiPanelSuccess;
    Ref<UIPanelGameOver> uiPanelGameOver;
    Ref<ContinueScreen> _continueScreen;
    Ref<UIConfettis> uiConfettis;
    Ref<PanelMunition> panelMunition;
    Ref<Progression> progression;
    Ref<Text> textDiamond;
    Ref<Text> textNewBestScore;
    /// Shared by words of praise and combo counts.
    Ref<Text> textComboCount;
    bool tweenIndependantTimeScale = true;

    Event<> doOnStart;
    Event<int> onScoreUpdated;
    Event<int> onBestScoreUpdated;

    static Ref<Canvas> CANVAS() { return instance ? instance->canvas : nullptr; }
    static Ref<ContinueScreen> continueScreen() { return instance ? instance->_continueScreen : nullptr; }

    /// Flashes a text in the middle of the screen; an old device is spared the short form.
    static void DOCongrats(const std::string& text);
    static void DOCongratsLONG(const std::string& text);
    static void HideCongrats();
    static void AnimTextComboCount(const std::string& text, int comboCount);
    static void AnimOutTextComboCount(float duration, float delay);
    static Ref<ITextScoreInGame> SpawnTextInGameUI(const std::string& text, Vector3 screenPosition);
    /// Only on the counter: the count is not stored.
    static void Add1Diamond();

    static int GetLastScore();
    /// Raises the best score to the score, whether the level was won or not.
    static void SaveLastScore(bool isSuccess);
    static void ResetLastScore();
    static void OnSuccess(int level);
    static void OnGameOver(int level);
    static void ForceOnStart();

    /// Adds a distance to the rank bar's score, and fills the bar up to it.
    static void ShowProgression(float meters, Action callback);
    static void DOFadeOutProgression(float duration, float delay);
    /// Answers false at once when there is no offer to make or no video to show.
    static void ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess);

    static void InitMunitionPanel(int count);
    static void UseOneMunition();
    static bool CanUseMunition();

    void OnCreated() override;
    void StartStep() override;
    void QuitStep() override;

    /// At creation, and after every load.
    virtual void INIT();
    virtual void DO_ON_START() { doOnStart.Invoke(); }
    virtual void OnGameStarted(bool started);
    virtual void OnAddPoint(int pointToAdd);
    virtual void OnLevelCompleted(int level, bool success);
    /// The same, with confetti for a win.
    void OnLevelCompleted(int level, bool success, int score);
    void OnGameManagerStarted();

protected:
    // What the static entries of these names, without the underscore, do.
    virtual void DOCongrats_(const std::string& text);
    virtual void DOCongratsLONG_(const std::string& text);
    virtual void HideCongrats_();
    virtual void AnimTextComboCount_(const std::string& text, int comboCount);
    virtual void AnimOutTextComboCount_(float duration, float delay);
    virtual Ref<ITextScoreInGame> SpawnTextInGameUI_(const std::string& text, Vector3 screenPosition);
    virtual void Add1Diamond_();
    virtual int GetLastScore_();
    virtual void SaveLastScore_(bool isSuccess);
    virtual void ResetLastScore_();
    virtual void OnSuccess_(int level);
    virtual void OnGameOver_(int level);
    virtual void ForceOnStart_() { DO_ON_START(); }
    virtual void ShowProgression_(float meters, Action callback);
    virtual void DOFadeOutProgression_(float duration, float delay);

private:
    struct CongratsMotion;

    void DOAwake();
    void OnSceneLoaded();
    void SwitchCameraIfNoInterface() const;
    void ShowCongrats(const std::string& text, const CongratsMotion& motion) const;
    void FadeCongrats(float duration, float delay) const;
    void ShowDiamonds(int count);

    Ref<ITextScoreInGame> textScoreInGameUITemplate;
    int diamondCount = 0;
};

class MenuManager : public IMenuManager {};

}  // namespace Zelmor
