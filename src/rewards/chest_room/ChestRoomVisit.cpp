#include "rewards/chest_room/ChestRoomVisit.h"

#include <algorithm>
#include <string_view>

#include "engine/storage/StoredSettings.h"

namespace Zelmor {
namespace {

constexpr std::string_view KEYS_LEFT = "Marrowby_Chest_Room_Keys_Left";
constexpr std::string_view CHESTS_LEFT = "Marrowby_Chest_Room_Chests_Left";  // absent while all are closed

}  // namespace

void ChestRoomVisit::Owe(int keys) {
    StoredSettings::SetInt(KEYS_LEFT, keys);
    StoredSettings::DeleteKey(CHESTS_LEFT);
}

bool ChestRoomVisit::IsOwed() {
    return StoredSettings::GetInt(KEYS_LEFT) > 0 && StoredSettings::GetInt(CHESTS_LEFT, 1) > 0;
}

std::optional<ChestRoomVisit> ChestRoomVisit::Owed(const ChestRoomVisit& whole) {
    if (!IsOwed()) return std::nullopt;
    return ChestRoomVisit{.keys = std::min(StoredSettings::GetInt(KEYS_LEFT), whole.keys),
                          .chests = std::min(StoredSettings::GetInt(CHESTS_LEFT, whole.chests), whole.chests)};
}

void ChestRoomVisit::Store() const {
    StoredSettings::SetInt(KEYS_LEFT, keys);
    StoredSettings::SetInt(CHESTS_LEFT, chests);
}

void ChestRoomVisit::End() {
    StoredSettings::DeleteKey(KEYS_LEFT);
    StoredSettings::DeleteKey(CHESTS_LEFT);
}

}  // namespace Zelmor
