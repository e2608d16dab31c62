#pragma once

#include <chrono>

#include "driver/Driver.h"

namespace Zelmor {

using BenchClock = std::chrono::steady_clock;

/// Races from the start screen through `races` levels in a row, and measures the racing frames only.
Json RaceFigures(Driver& driver, int races);
/// The first picture after `launched`, and the start screen that one can play from.
Json LaunchFigures(Driver& driver, BenchClock::time_point launched);
/// The frames that take the game from one finished race to the next start screen.
Json SwapFigures(Driver& driver);
/// What the game holds after each of `levels` levels, to show that nothing piles up.
Json GrowthFigures(Driver& driver, int levels);

}  // namespace Zelmor
