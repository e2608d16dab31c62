#pragma once

#include "framework/events/NamedEvents.h"
#include "framework/values/GlobalValues.h"
#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {

/// What the menus tell each other and the rest of the game.
struct MenuChannels {
    MenuChannels();

    /// 1 when the player takes the lead, 2 when they lose it.
    Ref<TXGameEventInt> playerRankChanged;
    Ref<TXGameEvent> loadingPageStartAnim;

    Ref<TXGameEvent> barScaleInStart;
    Ref<TXGameEvent> barScaleInEnd;
    Ref<TXGameEvent> barScaleOutStart;
    Ref<TXGameEvent> barScaleOutEnd;
    Ref<TXGameEventBool_OnGridStepCompleted> gridStepCompleted;
    Ref<TXGameEvent_OnStarsFull> starsFull;
    Ref<TXGameEvent_OnStarsEmpty> starsEmpty;
    Ref<TXGameEvent_OnPanelMunitionEmpty> munitionEmpty;
};

/// The menus' switches, and what their widgets publish.
struct MenuValues {
    MenuValues();

    /// From assets/tuning/menus.json.
    PROGRESSION_BAR_TYPE progressWidget;
    std::string socialPage;
    Ref<GlobalListString> instructions;
    Ref<GlobalBool> useLogo;
    Ref<GlobalBool> useResetButton;

    Ref<GlobalBool> noTextScore;
    Ref<GlobalBool> noInterface;
    Ref<GlobalBool> useSceneCamera;
    Ref<GlobalBool> fillBarOnSuccess;
    Ref<GlobalBool> showGameOverReason;

    Ref<GlobalVector3> textScorePosition;
    Ref<GlobalVector3> textScoreAnchoredPosition;
    Ref<GlobalSceneObject> barLeftCap;
    Ref<GlobalSceneObject> barRightCap;
    Ref<GlobalInt> stepToBonus;
};

}  // namespace Zelmor
