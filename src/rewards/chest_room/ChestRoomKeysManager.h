#pragma once

#include "engine/core/Event.h"
#include "framework/components/SingletonBehaviour.h"

namespace Zelmor {

/// The keys that the player holds, which are kept from run to run, and which levels have one.
class ChestRoomKeysManager : public SingletonBehaviour<ChestRoomKeysManager> {
public:
    /// From a level whose key was taken to the next that has one.
    static constexpr int LevelsToWait = 2;

    Event<> OnKeyCollected;
    int KeysNeededToOpen = 3;

    bool ShouldSpawnKey(int currentLevel) const;
    void ComputeKeyCollected(int currentLevel);
    static int CurrentKeys();
    bool HasEnoughKey() const { return CurrentKeys() >= KeysNeededToOpen; }
    /// Answers whether the room opened. If it did, every key is spent, and the room goes on to the next level itself. A
    /// room that the game left before its end opens first, and spends no key.
    bool TryOpenChestRoom() const;

private:
    static bool ShowChestRoom();
    void OnDestroySpecific() override;
};

}  // namespace Zelmor
