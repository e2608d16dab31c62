/*
 * Counts collected keys in stored settings and trades them for a visit to the chest room. Nothing
 * is cached here, so each question reads the stored values. An unfinished visit goes before a new
 * one and costs no further keys.
 */
#include "rewards/chest_room/ChestRoomKeysManager.h"

#include "engine/storage/StoredSettings.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "rewards/chest_room/ChestRoomVisit.h"
#include "rewards/modules/RVWrapper.h"

namespace Zelmor {
namespace {

constexpr std::string_view LAST_COLLECTED_KEY_LEVEL = "Marrowby_Last_Collected_Key_Level";
constexpr std::string_view TOTAL_COLLECTED_KEY = "Marrowby_Total_Collected_Key";

}  // namespace

bool ChestRoomKeysManager::ShouldSpawnKey(int currentLevel) const {
    // With LevelsToWait at 2 and the last key taken on level 5, the next can appear from level 7.
    return ABTestHandler::instance && ABTestHandler::instance->CHEST_ROOM() &&
           currentLevel - LevelsToWait >= StoredSettings::GetInt(LAST_COLLECTED_KEY_LEVEL);
}

void ChestRoomKeysManager::ComputeKeyCollected(int currentLevel) {
    StoredSettings::SetInt(LAST_COLLECTED_KEY_LEVEL, currentLevel);
    StoredSettings::SetInt(TOTAL_COLLECTED_KEY, CurrentKeys() + 1);
    // Raised after both values are stored, so listeners that read CurrentKeys get the new total.
    OnKeyCollected.Invoke();
}

int ChestRoomKeysManager::CurrentKeys() {
    return StoredSettings::GetInt(TOTAL_COLLECTED_KEY);
}

bool ChestRoomKeysManager::TryOpenChestRoom() const {
    if (ChestRoomVisit::IsOwed()) return ShowChestRoom();
    if (!HasEnoughKey()) return false;
    // Recorded before showing, because the room looks for an owed visit as it appears. If it can't
    // be shown, the record is withdrawn and the keys are kept.
    ChestRoomVisit::Owe(KeysNeededToOpen);
    if (!ShowChestRoom()) {
        ChestRoomVisit::End();
        return false;
    }
    StoredSettings::SetInt(TOTAL_COLLECTED_KEY, 0);
    return true;
}

bool ChestRoomKeysManager::ShowChestRoom() {
    const auto wrapper = RVWrapper::Instance();
    return wrapper && wrapper->Show("ChestRoom");
}

void ChestRoomKeysManager::OnDestroySpecific() {
    Log::Info("OnDestroySpecific - ON DESTROY CHEST ROOM KEY MANAGER");
}

}  // namespace Zelmor
