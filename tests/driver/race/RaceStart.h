#pragma once

namespace Zelmor {

class Driver;

/// From the start screen: closes any popup, taps start, and waits until the racers run.
void StartRace(Driver& driver);

}  // namespace Zelmor
