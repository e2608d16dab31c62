#pragma once

#include "rewards/modules/RewardPickerData.h"

namespace Zelmor {

/// What each reward module draws from, out of tuning/rewards.json. It makes packs, so it must be authored before the
/// item manager is created.
struct RewardPacks {
    RewardPacks();

    Ref<RewardPickerData> wheel;
    Ref<RewardPickerData> freeChest;
    /// Its best prize is a skin, and is paid in coins only once every skin of the room is owned.
    Ref<RewardPickerData> chestRoom;
    float hoursBetweenSpins = 0;
};

}  // namespace Zelmor
