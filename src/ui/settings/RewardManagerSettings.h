/*
 * Holds three switches for the game's coins, all on by default, in one shared object.
 */
#pragma once

#include "framework/settings/SOSingleton.h"

namespace Zelmor {

class RewardManagerSettings : public SOSingleton<RewardManagerSettings> {
public:
    bool useCoins = true;
    bool showUiCoinsDuringGame = true;
    bool giveCoinsWhenLevelCompleted = true;
};

}  // namespace Zelmor
