#pragma once

#include "framework/events/NamedEvents.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

struct CoinChannels {
    CoinChannels();

    /// A coin of the track was picked up.
    Ref<TXGameEvent_OnCollectCoin> collectCoin;
    /// Coins were paid through the counter, or are on their way to it.
    Ref<TXGameEvent> coinTotalUpdated;
    /// The level's coins are claimed, so many times over.
    Ref<TXGameEventInt_OnClickedClaimCoinsButton> coinsClaimed;
    /// A step of the count-up after a video. It is only for show: the coins are counted already.
    Ref<TXGameEvent> coinCountedUp;

    Ref<GlobalBool> useRewardManager;
};

}  // namespace Zelmor
