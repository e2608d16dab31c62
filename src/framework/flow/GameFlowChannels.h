#pragma once

#include "framework/events/NamedEvents.h"

namespace Zelmor {

/// What a level's manager tells the rest of the game.
struct GameFlowChannels {
    Ref<TXGameEvent_OnGameManagerStarted> onGameManagerStarted;
    Ref<TXGameEvent_OnMainSceneWillBeReloaded> onMainSceneWillBeReload;
    /// Raised before the started flag takes its new value.
    Ref<TXGameEventBool_OnGameHasStarted> gameHasStartedEvent;
    /// Once a level: the level just played, whether it was won, and the score.
    Ref<TXGameEventIntBoolInt_OnLevelCompleted> levelCompletedEvent;
    Ref<TXGameEventString_OnGameOver> gameOverWhyEvent;
    Ref<TXGameEventIntInt> initMenuManager;
    Ref<TXGameEvent_OnAddOneFever> addFeverAmount;
    Ref<TXGameEventInt> addPoint;
    Ref<TXGameEvent> incrementProgression;
    Ref<TXGameEventBool> incrementProgressionBool;
    Ref<TXGameEventFloat> incrementProgressionFloat;
    Ref<TXGameEventInt> forceProgressionInt;
    Ref<TXGameEventFloat> forceProgressionFloat;
    Ref<TXGameEvent_OnFeverEnd> onFeverDone;
};

}  // namespace Zelmor
