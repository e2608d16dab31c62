#pragma once

#include "framework/flow/GameFlowChannels.h"

namespace Zelmor {

/// The channels that more than one area of the game uses: the level manager's, and these.
struct FlowChannels : GameFlowChannels {
    FlowChannels();

    /// From the frame dispatchers; the bool ones carry whether the race is running.
    Ref<TXGameEvent_OnUpdate> update;
    Ref<UpdateBoolEvent> updateBool;
    Ref<TXGameEvent_OnFixedUpdate> fixedUpdate;
    Ref<FixedUpdateBoolEvent> fixedUpdateBool;
    Ref<LateUpdateBoolEvent> lateUpdateBool;

    /// To the level's manager.
    Ref<TXGameEvent_OnClickedStartButton> startClicked;
    Ref<TXGameEvent_OnClickedNextButton> nextLevelClicked;
    Ref<TXGameEvent> retryClicked;
    Ref<TXGameEvent> skipClicked;
    Ref<TXGameEvent_OnProgressionCompleted> progressionCompleted;
    Ref<TXGameEvent_OnFeverStart> feverStart;
    Ref<TXGameEventBool> winOrLose;
    Ref<TXGameEventSkin> skinUpdated;

    /// From the level's manager to the interface.
    Ref<TXGameEvent> showTextScore;
    Ref<TXGameEvent> hideTextScore;
    Ref<TXGameEventBool> showBonusBanner;

    /// While the game starts.
    Ref<TXGameEvent> abTestInitialized;
    Ref<TXGameEvent> loadingPageDone;
    Ref<TXGameEventBool> internetStatusChanged;
};

}  // namespace Zelmor
