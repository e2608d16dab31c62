/*
 * Connects a level's manager to the rest of the game. Channels the manager raises are copied into
 * it, while those it must react to are listened to by an event handler on the same object. The
 * streak keeper is a separate object that follows completed levels by itself.
 */
#include "content/framework/GameFlow.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "framework/flow/GameManagerEventHandler.h"
#include "framework/values/WinLoseRatioManager.h"

namespace Zelmor {
namespace {

Ref<GameManagerEventHandler> AddEventHandler(SceneObject& host) {
    using Handler = GameManagerEventHandler;
    const auto& channels = Authored<FlowChannels>();
    auto handler = host.AddComponent<Handler>();
    // Assigns just the base part, so the handler shares the channels of `GameFlowChannels`. Those
    // added by `FlowChannels` are not copied and reach it through the listeners below.
    static_cast<GameFlowChannels&>(*handler) = channels;
    handler->gameHasStarted = Authored<SharedValues>().gameHasStarted;

    // The handler takes the update channels that carry the race's state, not the plain ones.
    Listen(host, channels.updateBool).Add(handler, &Handler::ONUpdate);
    Listen(host, channels.fixedUpdateBool).Add(handler, &Handler::ONFixedUpdate);
    Listen(host, channels.startClicked).Add(handler, &Handler::OnClickedStartButton);
    Listen(host, channels.nextLevelClicked).Add(handler, &Handler::OnClickedNextLevelButtonSuccessUI);
    Listen(host, channels.retryClicked).Add(handler, &Handler::OnClickedRetryButtonGameOverUI);
    Listen(host, channels.skipClicked).Add(handler, &Handler::OnClickedSkipButtonGameOverUI);
    Listen(host, channels.progressionCompleted).Add(handler, &Handler::ProgressionCompleted);
    Listen(host, channels.feverStart).Add(handler, &Handler::OnFeverStart);
    Listen(host, channels.winOrLose).Add(handler, &Handler::OnGameWinLose);
    Listen(host, channels.skinUpdated).Add(handler, &Handler::OnSkinUpdated);
    return handler;
}

}  // namespace

void WireGameManager(const Ref<IGameManager>& manager) {
    const auto& channels = Authored<FlowChannels>();
    // These are references to shared objects, so what the manager writes to progress or opponent
    // values is what the interface reads.
    manager->hideTextScore = channels.hideTextScore;
    manager->showTextScore = channels.showTextScore;
    manager->DOShowUIBonusBandeauEvent = channels.showBonusBanner;

    const auto& values = Authored<SharedValues>();
    manager->NO_SHADOW = values.noShadow;
    manager->UIRaceTotalOpponentCount = values.opponentCount;
    manager->UI_RACE_Progression_Challengers_Pourcent = values.opponentsProgress;
    manager->UI_RACE_Progression_Player_Pourcent = values.playerProgress;
    manager->LEVEL_PLAYED_SINCE_WAKE_UP = values.levelsPlayed;
    manager->progression = values.progression;
    manager->useWorldMap = values.useWorldMap;

    // Stays last, so the manager has its channels and values before events can arrive through the
    // handler.
    manager->_gameManagerEventHandler = AddEventHandler(manager->Owner());
}

void AddStreak() {
    // Not kept across loads, unlike the frame dispatchers, so it goes with its scene; the streak
    // itself is a saved value and remains.
    const auto object = SceneObject::Create("Streak");
    const auto streak = object->AddComponent<WinLoseRatioManager>();
    streak->winLoseRatioSO = Authored<SharedValues>().streak;
    Listen(object, Authored<FlowChannels>().levelCompletedEvent).Add(streak, &WinLoseRatioManager::OnSuccess);
}

}  // namespace Zelmor
