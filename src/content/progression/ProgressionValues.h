#pragma once

#include "engine/storage/DataFile.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class QuestsConfig;
class UpgradeButtonSO;
class UpgradeManagerSettings;

/// The upgrades and the quests, from assets/tuning/progression.json.
struct ProgressionValues {
    ProgressionValues();

    DataNode file = DataFile::Load("tuning/progression.json");

    Ref<UpgradeManagerSettings> settings;
    /// Drives the player's climbing speed.
    Ref<UpgradeButtonSO> force;
    /// Coins for each hour that the game is closed.
    Ref<UpgradeButtonSO> offlineEarnings;
    Ref<QuestsConfig> quests;
};

}  // namespace Zelmor
