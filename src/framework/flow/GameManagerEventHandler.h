#pragma once

#include "framework/flow/IGameManager.h"

namespace Zelmor {

/// What the scene's listeners and buttons talk to. It hands the game flow's channels to the manager, and passes their
/// calls on to it once it has been created.
class GameManagerEventHandler : public Component, public GameFlowChannels {
public:
    Ref<GlobalBool> gameHasStarted;

    void DOAwake(IGameManager& manager);
    void DOiT();

    void ProgressionCompleted() { Forward(&IGameManager::OnUiProgessionCompletedEventCallback); }
    void OnClickedStartButton() { Forward(&IGameManager::OnClickedButtonStart); }
    void OnClickedNextLevelButtonSuccessUI() { Forward(&IGameManager::ReloadLevel); }
    void OnClickedRetryButtonGameOverUI() { Forward(&IGameManager::ReloadLevel); }
    void OnClickedSkipButtonGameOverUI() { Forward(&IGameManager::SkipLevel); }
    void OnFeverStart() { Forward(&IGameManager::OnFeverTriggered); }
    void GameHasStarted(bool /*started*/) const {}
    void ONUpdate(bool started) { Forward(&IGameManager::ONUpdate, started); }
    void ONFixedUpdate(bool started) { Forward(&IGameManager::ONFixedUpdate, started); }
    void OnGameWinLose(bool isWin) { Forward(&IGameManager::OnGameWinLose, isWin); }
    void OnSkinUpdated(const Ref<Skin>& skin) { Forward(&IGameManager::OnSkinUpdated, skin); }

private:
    template <class Step, class... Args>
    void Forward(Step step, const Args&... args) {
        if (iGM) ((*iGM).*step)(args...);
    }

    Ref<IGameManager> iGM;
};

}  // namespace Zelmor
