#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "framework/components/TXBehaviour.h"
#include "framework/flow/GameFlowChannels.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class CreativeTest;
class GameManagerEventHandler;

/// The states of one level: waiting, started, won or lost, reloading. It knows nothing of racing. A subclass calls
/// `DOAwake` from its creation step, and the base step from each one that it overrides.
class IGameManager : public TXBehaviour, protected GameFlowChannels {
public:
    Ref<GlobalBool> NO_SHADOW;
    Ref<TXGameEvent> hideTextScore;
    Ref<TXGameEvent> showTextScore;
    Ref<GlobalInt> UIRaceTotalOpponentCount;
    Ref<GlobalListFloat> UI_RACE_Progression_Challengers_Pourcent;
    Ref<GlobalFloat> UI_RACE_Progression_Player_Pourcent;
    Ref<GlobalInt> LEVEL_PLAYED_SINCE_WAKE_UP;
    Ref<TXGameEventBool> DOShowUIBonusBandeauEvent;
    Ref<GameManagerEventHandler> _gameManagerEventHandler;
    Ref<GlobalFloat> progression;
    /// A level's end leads to the next scene instead of this one again.
    Ref<GlobalBool> useWorldMap;
    std::vector<Ref<SceneObject>> toDisableAtStart;
    /// The test app's hook in this scene.
    Ref<CreativeTest> _creativeTest;

    static Ref<GlobalBool> IS_LEVEL_BONUS();

    bool gameHasStarted() const { return gameHasStartedGB && gameHasStartedGB->value; }
    /// A change is announced first, and stored after.
    void SetGameHasStarted(bool started);
    /// Empty until the level has ended.
    std::optional<bool> WasWon() const { return wasWon; }
    void SetGameHasStartedGB(const Ref<GlobalBool>& flag);
    void SetChannels(const GameFlowChannels& channels) { GameFlowChannels::operator=(channels); }

    /// In a game that has not booted, it goes back to the first scene and does nothing else.
    void StartStep() override;
    void OnDisable() override { StopAllRoutines(); }
    void OnDestroy() override;
    void QuitStep() override;

    virtual void GameManagerStarted() { onGameManagerStarted->Raise(); }
    virtual void SetColors();
    virtual void OnClickedButtonStart() { ONStart(); }
    virtual void ONStart();
    virtual void ONUpdate(bool /*gameHasStarted*/) {}
    virtual void ONFixedUpdate(bool /*gameHasStarted*/) {}

    virtual void ShowTextScore() { showTextScore->Raise(); }
    virtual void HideTextScore() { hideTextScore->Raise(); }
    virtual void DOUIBonusLevelAnim(bool showBanner) { DOShowUIBonusBandeauEvent->Raise(showBanner); }
    virtual void IncrementProgression() { incrementProgression->Raise(); }
    virtual void IncrementProgression(bool isPerfect) { incrementProgressionBool->Raise(isPerfect); }
    virtual void IncrementProgression(float pourcentToAdd) { incrementProgressionFloat->Raise(pourcentToAdd); }
    virtual void ForceProgression(float currentProgression) { forceProgressionFloat->Raise(currentProgression); }
    virtual void ForceProgression(int currentProgression) { forceProgressionInt->Raise(currentProgression); }
    virtual void OnUiProgessionCompletedEventCallback() { OnSuccess(); }
    virtual void AddPoint(int point) { addPoint->Raise(point); }
    virtual void AddFeverAmount() { addFeverAmount->Raise(); }
    virtual void OnFeverTriggered() {}
    virtual void OnFeverDone() { onFeverDone->Raise(); }
    virtual void OnSkinUpdated(Ref<Skin> skin);
    virtual void UpdatePlayerSkin(Ref<Skin> /*skin*/, bool /*atStart*/) {}

    /// Both are ignored unless the level is under way; a level is lost only once.
    virtual void OnSuccess();
    virtual void OnGameOver(const std::string& reasonOfGameOver);
    virtual void OnGameWinLose(bool win);
    virtual void OnGameOver_PopupContinueCallback(bool success);
    virtual void OnGameOver_PopupContinue_SUCCESS_Callback() { SetGameHasStarted(true); }
    virtual void OnGameOver_PopupContinue_FAIL_Callback();
    /// Stops the level and starts loading the next one, held back until the reload.
    virtual void GameEndedLogic();

    virtual void ReloadLevel();
    virtual void SkipLevel();
    virtual void FadeInGameEndCallBack();
    virtual void MyInterstitialCallback(bool success);

    /// For developers, and for bindings.
    void ForceGameSuccess();
    void ForceGameSOver();
    void ForceHideCrossPromo() const;
    void ForceShowCrossPromo() const {}
    void ForceShowButtonStart() const {}
    void OnUpgradeCompetenceLevel(const std::string& /*upgrade*/) const {}
    void AnimUpgradeCompleted() const {}

protected:
    /// The creation step. It answers false in a game that has not booted: there are no settings, so build nothing.
    bool DOAwake();

    /// From 1. It moves on as soon as the level is won or skipped.
    int currentLevel = 1;

private:
    void AnnounceEnd(bool won);
    void MoveToNextLevel();
    SceneLoad LoadFollowingScene() const;
    void LetNextSceneIn();

    Ref<GlobalBool> gameHasStartedGB;
    bool showingPopupContinue = false;
    std::optional<bool> wasWon;
    SceneLoad nextScene;
};

}  // namespace Zelmor
