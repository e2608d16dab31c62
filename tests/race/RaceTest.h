#pragma once

#include "race/GameManager.h"
#include "race/planks/BackPack.h"
#include "race/racers/Opponent.h"
#include "race/racers/Player.h"
#include "support/JourneyTest.h"

namespace Zelmor {

/// Plays on a track of the test's own making, at a level on which every prop exists.
class RaceTest : public JourneyTest {
protected:
    /// Launches to the start screen of a level made of these portions, parted by commas.
    void Enter(const std::string& portions, const std::string& options = "--opponents 0");
    /// The same, and taps to start.
    void Start(const std::string& portions, const std::string& options = "--opponents 0");

    /// Runs frames until the condition holds. If it does not within a minute, the test ends.
    void RunUntil(const std::function<bool()>& condition);
    void RunTo(float distance);
    /// Holds a finger until the player's new ladder has so many rungs, and keeps it down.
    void Climb(int rungs);

    static GameManager& Race() { return *GameManager::instance; }
    static Player& Runner() { return *Race().GetPlayer(); }
    static int Planks() { return Runner().backPack->PlanksCount(); }
    /// Where one of the portions asked for begins, counting from 0.
    static float StartOf(int portion);
};

}  // namespace Zelmor
