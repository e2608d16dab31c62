#pragma once

#include "framework/events/TXGameEvent.h"

// These names add nothing to their types: they tell what a channel or a listener is for.
namespace Zelmor {

using TXGameEvent_OnAddOneFever = TXGameEvent;
using TXGameEvent_OnClickedNextButton = TXGameEvent;
using TXGameEvent_OnClickedStartButton = TXGameEvent;
using TXGameEvent_OnCollectCoin = TXGameEvent;
using TXGameEvent_OnFeverStart = TXGameEvent;
using TXGameEvent_OnFeverEnd = TXGameEvent;
using TXGameEvent_OnFixedUpdate = TXGameEvent;
using TXGameEvent_OnUpdate = TXGameEvent;
using TXGameEvent_OnGameManagerStarted = TXGameEvent;
using TXGameEvent_OnMainSceneWillBeReloaded = TXGameEvent;
using TXGameEvent_OnProgressionCompleted = TXGameEvent;
using TXGameEvent_OnPanelMunitionEmpty = TXGameEvent;
using TXGameEvent_OnStarsEmpty = TXGameEvent;
using TXGameEvent_OnStarsFull = TXGameEvent;
using TXGameEventBool_OnGameHasStarted = TXGameEventBool;
using TXGameEventBool_OnGridStepCompleted = TXGameEventBool;
using TXGameEventInt_OnClickedClaimCoinsButton = TXGameEventInt;
using TXGameEventString_OnGameOver = TXGameEventString;
using TXGameEventIntBoolInt_OnLevelCompleted = TXGameEventIntBoolInt;
using UpdateBoolEvent = TXGameEventBool;
using FixedUpdateBoolEvent = TXGameEventBool;
using LateUpdateBoolEvent = TXGameEventBool;

using TXGameEventListener_OnClickedNextLevelButton = TXGameEventListener;
using TXGameEventListener_OnClickedStartButton = TXGameEventListener;
using TXGameEventListener_OnFixedUpdate = TXGameEventListener;
using TXGameEventListener_OnGameManagerStarted = TXGameEventListener;
using TXGameEventListener_OnMainSceneWillBeReloaded = TXGameEventListener;
using TXGameEventListener_OnPanelMunitionEmpty = TXGameEventListener;
using TXGameEventListener_OnProgressionCompleted = TXGameEventListener;
using TXGameEventListener_OnStarsEmpty = TXGameEventListener;
using TXGameEventListener_OnStarsFull = TXGameEventListener;
using TXGameEventListener_OnUpdate = TXGameEventListener;
using SOGameEventListener_TXPoolManager = TXGameEventListener;
using SOGameEventListener_GameManagerHasStarted = TXGameEventListener;
using TXGameEventListener_OnGameStarted = TXGameEventListenerBool;
using TXGameEventListener_OnGridProgressStepCompleted = TXGameEventListenerBool;
using TXGameEventListener_OnClickedClaimCoinsButton = TXGameEventListenerInt;
using TXGameEventListener_OnGameOver = TXGameEventListenerString;
using TXGameEventListener_OnLevelCompleted = TXGameEventListenerIntBoolInt;
using UpdateBoolEventListener = TXGameEventListenerBool;
using FixedUpdateBoolEventListener = TXGameEventListenerBool;
using LateUpdateBoolEventListener = TXGameEventListenerBool;

}  // namespace Zelmor
