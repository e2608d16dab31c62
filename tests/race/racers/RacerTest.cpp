/*
 * Pushes, stops, lifts and kills racers and checks where that leaves them. Some tests let the
 * track do it, with a wall or crates; others call DoCollisionWith at a chosen distance, so that
 * the outcome does not hang on timing.
 */
#include <map>

#include "race/RaceTest.h"

namespace Zelmor {
namespace {

using RacerTest = RaceTest;

TEST_F(RacerTest, PushedBackOverAStepItKeepsItsHeightInTheWorld) {
    Start("step_down_3,empty_8");
    RunTo(StartOf(1) + 0.01F);
    const float height = Runner().playerTransform->Position().y;

    // The racer is just past the edge, so one frame of this push takes it back across. The deck
    // there is 3 higher, so its offset from the deck has to change for the world height to hold.
    Runner().DoCollisionWith(Layers::Obstacle, -20, 0);
    driver->Frame();
    ASSERT_LT(Runner().totalDistance, StartOf(1));
    EXPECT_NEAR(Runner().playerTransform->Position().y, height, 0.1);
}

// With planks in its arms a racer keeps more room before a wall, and still stays where it stopped.
TEST_F(RacerTest, AWallStopsARacerForGood) {
    std::map<std::string, float> stops;
    for (const std::string flag : {"LOG_IN_HANDS=0", "LOG_IN_HANDS=1"}) {
        SCOPED_TRACE(flag);
        Start("planks_12,wall_2", "--opponents 0 --flag " + flag);
        RunTo(StartOf(1) + 2);
        Do("wait 1");
        float nearest = 0;
        float furthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            driver->Frame();
            // A minimum that started from 0 would stay there, so the first frame sets it.
            nearest = frame == 0 ? Runner().totalDistance : std::min(nearest, Runner().totalDistance);
            furthest = std::max(furthest, Runner().totalDistance);
        }
        EXPECT_LT(furthest - nearest, 0.2F);
        stops[flag] = StartOf(1) + 5 - furthest;  // from the face of the wall
    }
    // Without planks in its arms the racer rests about 4.5 into the wall's portion, with them
    // about 2.5.
    EXPECT_NEAR(stops["LOG_IN_HANDS=0"], 0.5, 0.2);
    EXPECT_NEAR(stops["LOG_IN_HANDS=1"], 2.5, 0.2);
}

TEST_F(RacerTest, WithPlanksInItsArmsARacerStillRunsIntoCrates) {
    Start("planks_6,crates,empty_8", "--opponents 0 --flag LOG_IN_HANDS=1");
    RunTo(StartOf(2));
    EXPECT_TRUE(Runner().IsActive());
    EXPECT_EQ(Planks(), 6);
}

TEST_F(RacerTest, TwoFingersClimbTwiceAsFast) {
    Start("planks_18,empty_8");
    RunUntil([] { return Planks() == 18; });
    Climb(1);
    const auto climbedIn = [this](const char* command) {
        const float before = Runner().playerOffsetPos.y;
        Do(command);
        return Runner().playerOffsetPos.y - before;
    };
    // Both climbs last 0.4 seconds, so their heights compare as speeds. The drag adds a second
    // finger to the one Climb left down.
    const float withOne = climbedIn("wait 0.4");
    EXPECT_NEAR(climbedIn("drag 0.3 0.5 0.3 0.5 0.4") / withOne, 2, 0.25);
}

TEST_F(RacerTest, AnOpponentSeenBehindThePlayerIsSpared) {
    Start("empty_8,empty_8", "--opponents 1");
    Opponent& opponent = *Race().GetOpponent();
    RunTo(5);

    opponent.totalDistance = Runner().totalDistance - 1;
    opponent.DoCollisionWith(Layers::Danger, 0, 1);
    EXPECT_TRUE(opponent.IsActive());

    opponent.totalDistance = Runner().totalDistance + 1;
    opponent.DoCollisionWith(Layers::Danger, 0, 1);
    EXPECT_FALSE(opponent.IsActive());
    // Losing an opponent does not end the player's race.
    EXPECT_EQ(State()["phase"], "racing");
}

}  // namespace
}  // namespace Zelmor
