#include "rewards/chest_room/ChestRoomKeysManager.h"

#include "engine/storage/StoredSettings.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "rewards/modules/RVWrapper.h"

namespace Zelmor {
namespace {

constexpr std::string_view LAST_COLLECTED_KEY_LEVEL = "Marrowby_Last_Collected_Key_Level";
constexpr std::string_view TOTAL_COLLECTED_KEY = "Marrowby_Total_Collected_Key";

}  // namespace

bool ChestRoomKeysManager::ShouldSpawnKey(int currentLevel) const {
    return ABTestHandler::instance && ABTestHandler::instance->CHEST_ROOM() &&
           currentLevel - LevelsToWait >= StoredSettings::GetInt(LAST_COLLECTED_KEY_LEVEL);
}

void ChestRoomKeysManager::ComputeKeyCollected(int currentLevel) {
    StoredSettings::SetInt(LAST_COLLECTED_KEY_LEVEL, currentLevel);
    StoredSettings::SetInt(TOTAL_COLLECTED_KEY, CurrentKeys() + 1);
    OnKeyCollected.Invoke();
}

int ChestRoomKeysManager::CurrentKeys() {
    return StoredSettings::GetInt(TOTAL_COLLECTED_KEY);
}

bool ChestRoomKeysManager::TryOpenChestRoom() const {
    const auto wrapper = RVWrapper::Instance();
    if (!HasEnoughKey() || !wrapper || !wrapper->Show("ChestRoom")) return false;
    StoredSettings::SetInt(TOTAL_COLLECTED_KEY, 0);
    return true;
}

void ChestRoomKeysManager::OnDestroySpecific() {
    Log::Info("OnDestroySpecific - ON DESTROY CHEST ROOM KEY MANAGER");
}

}  // namespace Zelmor
