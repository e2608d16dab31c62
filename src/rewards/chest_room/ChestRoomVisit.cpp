/*
 * Keeps three stored settings that say what is left of a paid chest room. Owe writes the keys and
 * clears the rest, Store rewrites the three as the room goes on, and End deletes them. Reading
 * goes through Left, which undoes an opening whose prize is still stored.
 */
#include "rewards/chest_room/ChestRoomVisit.h"

#include <algorithm>
#include <string_view>

#include "engine/storage/StoredSettings.h"

namespace Zelmor {
namespace {

constexpr std::string_view KEYS_LEFT = "Marrowby_Chest_Room_Keys_Left";
constexpr std::string_view CHESTS_LEFT = "Marrowby_Chest_Room_Chests_Left";  // absent while all are closed
constexpr std::string_view PRIZE = "Marrowby_Chest_Room_Prize";

/// With the chest that was being opened closed again, if it was not paid.
ChestRoomVisit Left(int allChests) {
    ChestRoomVisit left{.keys = StoredSettings::GetInt(KEYS_LEFT),
                        .chests = StoredSettings::GetInt(CHESTS_LEFT, allChests)};
    if (StoredSettings::HasKey(PRIZE)) {
        left.prize = StoredSettings::GetInt(PRIZE);
        // The key and the chest were taken off for the opening, so both go back on: stored as 2
        // keys and 8 chests with a prize, this reads 3 and 9.
        ++left.keys;
        ++left.chests;
    }
    return left;
}

}  // namespace

void ChestRoomVisit::Owe(int keys) {
    StoredSettings::SetInt(KEYS_LEFT, keys);
    StoredSettings::DeleteKey(CHESTS_LEFT);
    StoredSettings::DeleteKey(PRIZE);
}

bool ChestRoomVisit::IsOwed() {
    // Any positive default serves here, since without a stored count the chests are all closed.
    const ChestRoomVisit left = Left(1);
    return left.keys > 0 && left.chests > 0;
}

std::optional<ChestRoomVisit> ChestRoomVisit::Owed(const ChestRoomVisit& whole) {
    if (!IsOwed()) return std::nullopt;
    ChestRoomVisit left = Left(whole.chests);
    left.keys = std::min(left.keys, whole.keys);
    left.chests = std::min(left.chests, whole.chests);
    return left;
}

void ChestRoomVisit::Store() const {
    StoredSettings::SetInt(KEYS_LEFT, keys);
    StoredSettings::SetInt(CHESTS_LEFT, chests);
    if (prize) {
        StoredSettings::SetInt(PRIZE, *prize);
    } else {
        StoredSettings::DeleteKey(PRIZE);
    }
}

void ChestRoomVisit::End() {
    for (const std::string_view key : {KEYS_LEFT, CHESTS_LEFT, PRIZE}) StoredSettings::DeleteKey(key);
}

}  // namespace Zelmor
