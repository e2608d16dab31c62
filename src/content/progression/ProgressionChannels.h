#pragma once

#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// What the upgrades, gifts and timed events share with each other and with the rest of the interface.
struct ProgressionChannels {
    ProgressionChannels();

    /// The running timed event, and whether it has only just begun: first as it is decided, then once its banner has
    /// been seen.
    Ref<TXGameEventTemporaryEventTypeBool> timedEventRefreshed;
    Ref<TXGameEventTemporaryEventTypeBool> timedEventPresented;

    Ref<TXGameEvent> dailyRewardReady;
    Ref<TXGameEventSkin> skinProgressionReady;
    Ref<TXGameEvent> startVideoTaken;

    /// The hand that points at a first upgrade.
    Ref<TXGameEvent> showUpgradeHand;
    Ref<TXGameEvent> hideUpgradeHand;
    Ref<GlobalBool> isShowingUpgradeHand;
};

}  // namespace Zelmor
