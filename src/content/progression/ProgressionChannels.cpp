/*
 * Creates the progression channels and the shared hand flag, each under a path that ends in its
 * member's name, so a renamed member needs its path changed as well to keep the two alike.
 */
#include "content/progression/ProgressionChannels.h"

#include "content/Create.h"

namespace Zelmor {

ProgressionChannels::ProgressionChannels() {
    Create(timedEventRefreshed, "Progression/timedEventRefreshed");
    Create(timedEventPresented, "Progression/timedEventPresented");
    Create(dailyRewardReady, "Progression/dailyRewardReady");
    Create(skinProgressionReady, "Progression/skinProgressionReady");
    Create(startVideoTaken, "Progression/startVideoTaken");
    Create(showUpgradeHand, "Progression/showUpgradeHand");
    Create(hideUpgradeHand, "Progression/hideUpgradeHand");
    Create(isShowingUpgradeHand, "Progression/isShowingUpgradeHand");
}

}  // namespace Zelmor
