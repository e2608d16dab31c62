/*
 * Creates the coin events and the manager's switch as named assets, so that senders and listeners
 * share the same objects.
 */
#include "content/coins/CoinChannels.h"

#include "content/Create.h"

namespace Zelmor {

CoinChannels::CoinChannels() {
    Create(collectCoin, "Events/Collect Coin");
    Create(coinTotalUpdated, "Events/Coin Total Updated");
    Create(coinsClaimed, "Events/Coins Claimed");
    Create(coinCountedUp, "Events/Coin Counted Up");
    Create(useRewardManager, "Values/Use Reward Manager", true);
}

}  // namespace Zelmor
