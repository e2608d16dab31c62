#pragma once

#include <string_view>

#include "driver/Json.h"

namespace Zelmor {

class Driver;

/// "boot", "ready", "racing", "won" or "lost".
std::string_view CurrentPhase();

/// The answer to `state`. It only reads the game.
Json DescribeState(const Driver& driver);

/// Adds `racers`, the player first.
void DescribeRacers(Json& state);

}  // namespace Zelmor
