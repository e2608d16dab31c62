#pragma once

#include "engine/storage/DataFile.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class DailyRewardDatas;
class QuestsConfig;
class UpgradeButtonSO;
class UpgradeManagerSettings;

/// The upgrades, the quests and the daily gifts, from assets/tuning/progression.json.
struct ProgressionValues {
    ProgressionValues();

    DataNode file = DataFile::Load("tuning/progression.json");

    Ref<UpgradeManagerSettings> settings;
    /// Drives the player's climbing speed.
    Ref<UpgradeButtonSO> force;
    /// Coins for each hour that the game is closed.
    Ref<UpgradeButtonSO> offlineEarnings;
    Ref<QuestsConfig> quests;
    Ref<DailyRewardDatas> dailyGifts;
};

}  // namespace Zelmor
