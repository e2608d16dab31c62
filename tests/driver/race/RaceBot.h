#pragma once

#include "driver/race/TrackScout.h"
#include "engine/core/Random.h"

namespace Zelmor {

class Driver;

/// Plays a race with one finger.
class RaceBot {
public:
    /// Each press and each release is up to `sloppiness` seconds early or late.
    RaceBot(float sloppiness, RandomStream& dice);

    /// Presses or lifts the finger for the next frame.
    void Play(Driver& driver);

private:
    bool WantsToHold(const PlayerBase& player, bool isHolding);
    bool ShouldPress(const PlayerBase& player);
    bool HasClimbedEnough(const PlayerBase& player) const;
    float DrawLateness() { return dice.Float(-sloppiness, sloppiness); }

    float sloppiness;
    RandomStream& dice;
    float pressLateness;
    float releaseLateness = 0;
    std::optional<Hazard> target;
};

}  // namespace Zelmor
