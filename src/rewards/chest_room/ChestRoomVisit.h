#pragma once

#include <optional>

namespace Zelmor {

/// The keys in hand and the chests still closed in a chest room that keys paid for. They are kept with the stored
/// settings from the moment the keys are spent until the room closes, so that a player who leaves the game in the
/// room finds them again.
struct ChestRoomVisit {
    int keys = 0;
    int chests = 0;
    /// The pack of the chest being opened, from the tap until it is paid. A chest left unpaid is owed again, with it.
    std::optional<int> prize;

    /// A room paid for with this many keys, and not shown yet: all of its chests are closed.
    static void Owe(int keys);
    static bool IsOwed();
    /// What the player is owed, never more than the whole room; none for a room that nothing paid for.
    static std::optional<ChestRoomVisit> Owed(const ChestRoomVisit& whole);
    void Store() const;
    /// The room closed as it should: nothing is owed.
    static void End();

    /// Spends a key on a chest.
    void OpenOne() {
        --keys;
        --chests;
    }
};

}  // namespace Zelmor
