#pragma once

#include "engine/core/Ref.h"

namespace Zelmor {

class IGameManager;

/// Gives a level's manager the shared channels and values, and puts its event handler, with every listener, beside it.
void WireGameManager(const Ref<IGameManager>& manager);

/// Adds the keeper of the player's streak to the game scene.
void AddStreak();

}  // namespace Zelmor
