/*
 * Drives one level from waiting, through started and ended, to the scene change. DOAwake wires the
 * channels and clears the started flag, StartStep lifts the cover, and ONStart sets the flag that
 * OnSuccess and OnGameOver require. Either end goes through GameEndedLogic, which begins loading
 * the following scene. ReloadLevel then fades to opaque, and the fade's callback asks for an ad,
 * saves the settings and lets the scene in. These steps share the started flag, `currentLevel` and
 * `nextScene`.
 */
#include "framework/flow/IGameManager.h"

#include <limits>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Resources.h"
#include "engine/storage/StoredSettings.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/flow/FadeManager.h"
#include "framework/flow/GameManagerEventHandler.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/flow/TimeScales.h"
#include "framework/services/TXQuennet.h"
#include "framework/settings/IColorManager.h"
#include "framework/values/CurrentLevel.h"
#include "framework/values/Score.h"

namespace Zelmor {
namespace {

/// Cross-promotion shows when this many levels have been played since launch.
constexpr int kFirstCrossPromo = 3;
constexpr int kLastCrossPromo = 8;
constexpr float kReloadDelay = 1.0F / 60;

}  // namespace

Ref<GlobalBool> IGameManager::IS_LEVEL_BONUS() {
    return Resources::Load<GlobalBool>("IS_LEVEL_BONUS");
}

void IGameManager::SetGameHasStarted(bool started) {
    if (started == gameHasStarted()) return;
    gameHasStartedEvent->Raise(started);
    gameHasStartedGB->value = started;
}

void IGameManager::SetGameHasStartedGB(const Ref<GlobalBool>& flag) {
    if (flag) gameHasStartedGB = flag;
}

bool IGameManager::DOAwake() {
    if (!TXQuennet::isInit()) return false;
    if (NO_SHADOW && NO_SHADOW->value) RenderSettings::Get().hasShadows = false;
    currentLevel = CurrentLevel::Get();
    // The handler supplies the channels and the started flag, which is written below, so this has
    // to come first.
    _gameManagerEventHandler->DOAwake(*this);
    ResetTimeScales();
    gameHasStartedGB->value = false;
    for (const auto& object : toDisableAtStart) {
        if (object) object->SetActive(false);
    }
    return true;
}

void IGameManager::StartStep() {
    ResetTimeScales();
    if (!TXQuennet::isInit()) {
        TXSceneManager::LoadFirstScene();
        return;
    }
    // The count is read before it goes up. Counting from 0, the fourth level reads 3 and is the
    // first to show the promotion, and the ninth reads 8 and is the last.
    const int playedBefore = LEVEL_PLAYED_SINCE_WAKE_UP->value++;
    if (playedBefore >= kFirstCrossPromo && playedBefore <= kLastCrossPromo) TXQuennet::ShowCrossPromo();
    TXQuennet::OnGameStarted(currentLevel);
    FadeManager::DOFadeOut();
    SetColors();
    GameManagerStarted();
}

void IGameManager::OnSkinUpdated(Ref<Skin> skin) {
    const Ref<Asset> asset = skin.As<Asset>();
    Log::Info("IGameManager ---> OnSkinUpdated : {}", asset ? asset->name : "");
}

void IGameManager::OnDestroy() {
    Log::Info("IGameManager OnDestroy");
}

void IGameManager::QuitStep() {
    Log::Info("IGameManager OnApplicationQuit");
}

void IGameManager::SetColors() {
    IColorManager::instance->SetColors(currentLevel);
}

void IGameManager::ONStart() {
    if (gameHasStarted()) return;
    SetGameHasStarted(true);
    TXQuennet::HideCrossPromo();
}

void IGameManager::OnSuccess() {
    if (!gameHasStarted()) return;
    GameEndedLogic();
    HapticHelper::Success();
    progression->value = 1;
    // The end is announced before the level number moves on, so winning level 7 reports 7, and
    // only then is 8 stored.
    AnnounceEnd(true);
    MoveToNextLevel();
}

void IGameManager::OnGameOver(const std::string& reasonOfGameOver) {
    if (!gameHasStarted() || showingPopupContinue) return;
    gameOverWhyEvent->Raise(reasonOfGameOver);
    FadeManager::DOFlash();
    OnGameOver_PopupContinueCallback(false);
    // Nothing clears this again, so after a loss even ForceGameSOver, which sets the started flag
    // anew, is turned away.
    showingPopupContinue = true;
}

void IGameManager::OnGameWinLose(bool win) {
    HideTextScore();
    win ? OnSuccess() : OnGameOver("");
}

void IGameManager::OnGameOver_PopupContinueCallback(bool success) {
    success ? OnGameOver_PopupContinue_SUCCESS_Callback() : OnGameOver_PopupContinue_FAIL_Callback();
}

void IGameManager::OnGameOver_PopupContinue_FAIL_Callback() {
    // GameEndedLogic clears the flag again, but SetGameHasStarted ignores an unchanged value, so
    // the event is raised once.
    SetGameHasStarted(false);
    GameEndedLogic();
    HapticHelper::Failure();
    AnnounceEnd(false);
}

void IGameManager::GameEndedLogic() {
    // A load that is already pending is kept, so ending the level a second time does not start
    // another.
    if (!nextScene.IsPending()) {
        nextScene = LoadFollowingScene();
        // Without the world map the load is held until LetNextSceneIn releases it; with the map it
        // is not held at all.
        if (!useWorldMap->value) nextScene.Hold();
    }
    SetGameHasStarted(false);
}

void IGameManager::ReloadLevel() {
    // The scene change waits in the callback so that it happens behind an opaque cover. With a
    // fade time of 0 the callback runs at once.
    FadeManager::DOFadeIn(Bind(this, &IGameManager::FadeInGameEndCallBack));
}

void IGameManager::SkipLevel() {
    MoveToNextLevel();
    ReloadLevel();
}

void IGameManager::FadeInGameEndCallBack() {
    // An ad may outlast this manager.
    TXQuennet::ShowInterstitial([manager = Ref(this)](bool success) {
        manager ? manager->MyInterstitialCallback(success) : ResetTimeScales();
    });
    onMainSceneWillBeReload->Raise();
    StoredSettings::Save();
    // The scene change does not wait for the ad's answer. The delay is unscaled, so a stopped game
    // clock cannot hold it back.
    Tween::DelayedCall(kReloadDelay, Bind(this, &IGameManager::LetNextSceneIn)).Unscaled();
}

void IGameManager::MyInterstitialCallback(bool /*success*/) {
    ResetTimeScales();
}

void IGameManager::ForceGameSuccess() {
    SetGameHasStarted(true);
    OnSuccess();
}

void IGameManager::ForceGameSOver() {
    SetGameHasStarted(true);
    OnGameOver("");
}

void IGameManager::ForceHideCrossPromo() const {
    TXQuennet::HideCrossPromo();
}

void IGameManager::AnnounceEnd(bool won) {
    wasWon = won;
    levelCompletedEvent->Raise(currentLevel, won, Score::value());
}

void IGameManager::MoveToNextLevel() {
    // The level stays at the largest int, because raising a signed number past its limit is
    // undefined behaviour.
    if (currentLevel < std::numeric_limits<int>::max()) ++currentLevel;
    CurrentLevel::instance->SetCurrentLevel(currentLevel);
}

SceneLoad IGameManager::LoadFollowingScene() const {
    return useWorldMap->value ? TXSceneManager::LoadNextScene() : TXSceneManager::ReLoadScene();
}

void IGameManager::LetNextSceneIn() {
    StopAllRoutines();
    if (nextScene.IsPending()) {
        nextScene.Release();
    } else {
        // Reached when no end of the level began a load, as when a waiting level is skipped; this
        // load is not held.
        nextScene = LoadFollowingScene();
    }
    Tween::KillAll();
}

}  // namespace Zelmor
