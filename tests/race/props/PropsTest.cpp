/*
 * Sends racers over the props of a track and checks what a prop does to them and what becomes of
 * the prop. Tests build a short track, with planks ahead of the prop where a ladder is needed, and
 * give places as the start of a portion plus a distance into it. A StartOf one past the last
 * portion asked for marks the end of the test's own track. Crates, boards and rungs are held by
 * reference before they break, so that they can still be examined afterwards.
 */
#include <fmt/core.h>

#include "curves/conveyor/Treadmill.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "race/RaceTest.h"
#include "race/effects/TimedFXPoolObject.h"
#include "race/hazards/BridgeFallingPart.h"
#include "race/planks/Stick.h"
#include "race/props/BoosterScript.h"
#include "race/props/DangerActivation.h"
#include "race/props/DiamondContainer.h"
#include "race/props/Jetpack.h"
#include "race/props/JetpackForLadder.h"
#include "race/props/NewCoin3D.h"
#include "race/racers/PlayerOnContact.h"
#include "rewards/chest_room/ChestRoomKeysManager.h"
#include "rewards/coins/RewardManager.h"

namespace Zelmor {
namespace {

class PropsTest : public RaceTest {
protected:
    static bool IsFlying() { return Runner().playerState == PLAYER_STATE::FLY; }
    // Turns a speed per frame into one per second, at sixty frames a second.
    static float Speed() { return Runner().currentSpeed * 60; }
};

TEST_F(PropsTest, RidesCarryRacersWithoutPlanksOverWhatWouldStopThem) {
    for (const std::string ride : {"jetpack", "toboggan", "pipe"}) {
        SCOPED_TRACE(ride);
        Start(ride + ",empty_8", "--opponents 1");
        const Ref<Opponent> opponent = World::FindFirst<Opponent>();
        RunUntil([&] { return IsFlying() && opponent->playerState == PLAYER_STATE::FLY; });
        const float boardedAt = Runner().totalDistance;

        RunUntil([] { return !IsFlying(); });
        const float leftAt = Runner().totalDistance;
        EXPECT_GT(leftAt, boardedAt + 12);
        Do("wait 0.5");
        // At the usual speed of about 7 a second this half second covers 3.5, so a racer that
        // stalls on leaving the ride falls short.
        EXPECT_GT(Runner().totalDistance, leftAt + 3);

        RunTo(StartOf(1));
        EXPECT_TRUE(Runner().IsActive());
        EXPECT_TRUE(opponent->IsActive());
    }
}

TEST_F(PropsTest, AJetpackLandsOnItsOwnStretchOfATrackThatTurnsBack) {
    // Two left corners turn the track right round, so the jetpack flies back alongside the
    // straights. A landing spot picked by nearness alone could fall on the wrong stretch.
    Start("empty_8,empty_8,empty_8,empty_8,corner_left,corner_left,jetpack");
    const auto isBurning = [] { return Runner().jetpackForLadder->particlesLeft->IsActiveSelf(); };
    RunUntil(IsFlying);
    Do("wait 0.2");
    EXPECT_TRUE(isBurning());

    RunUntil([] { return !IsFlying(); });
    // Portions count from 0, so 6 is the jetpack's own, and the flight ends 24 into it.
    EXPECT_NEAR(Runner().totalDistance, StartOf(6) + 24, 0.5F);
    Do("wait 0.2");
    EXPECT_FALSE(isBurning());
}

TEST_F(PropsTest, ARacerThatLostOnASlideIsNotThrownOutOfIt) {
    Start("pipe");
    RunUntil(IsFlying);
    const float boardedAt = Runner().totalDistance;
    // The race is lost in mid-ride. From here on the ride must neither carry the racer further nor
    // set it running again.
    Race().OnGameOver("");
    Do("wait 3");
    EXPECT_EQ(Runner().totalDistance, boardedAt);
    EXPECT_NE(Runner().playerState, PLAYER_STATE::RUN);
}

// The ladder falls on and breaks by itself, and the racer rides the pipe through.
TEST_F(PropsTest, ARacerThatAFallingLadderCarriesIntoAPipeLetsGoOfIt) {
    Start("planks_12,pipe,empty_8");
    RunUntil([] { return Planks() == 12; });
    RunTo(StartOf(1));
    Climb(4);
    Do("release; wait 0.1");
    const Ref<Stick> ladder = Runner().currentStick;
    ASSERT_TRUE(ladder);

    // Calling the trigger by hand makes the contact come while the ladder is still tipping,
    // instead of leaving that to timing.
    Collider& mouth = *World::FindObject("Mouth")->GetComponent<Collider>();
    Runner().Owner().GetComponentInChildren<PlayerOnContact>()->OnTriggerEnter(mouth);
    EXPECT_TRUE(IsFlying());
    EXPECT_FALSE(Runner().currentStick);
    EXPECT_TRUE(ladder->IsFalling());
    RunUntil([] { return !IsFlying(); });
    EXPECT_FALSE(ladder->IsFalling());
    Do("wait 0.5");
    EXPECT_GT(Runner().totalDistance, StartOf(1) + 26);
}

/// Fingers that start this far before a slide's mouth, as a player who sees the wall beyond it might.
struct FingersBeforeASlide {
    float before;
    const char* fingers;
};

// Wherever the ladder comes down, at the mouth, on its rim or past it, the slide carries the racer over the wall.
TEST_F(PropsTest, ALadderThatComesDownAtASlidesMouthLeavesItsRacerToTheSlide) {
    // How far into its portion each slide has its mouth. Fingers that start 1.5 before the pipe's
    // mouth go down at 4 - 1.5 = 2.5 into the pipe's portion.
    const std::map<std::string, float> mouths{{"pipe", 4}, {"toboggan", 3}};
    const FingersBeforeASlide holds[] = {
        {1.5F, "hold; wait 1.2; release"},
        {2, "hold; wait 0.8; release"},
        {3, "hold; wait 1; release"},
        {4, "hold; wait 1.2; release"},
        {2.5F, "hold; wait 0.8; release; wait 0.1; focus 0; wait 5; focus 1"},
        {2.5F, "hold; wait 0.2; drag 0.2 0.8 0.3 0.8 0.6; release"},
    };
    for (const auto& [ride, mouth] : mouths) {
        for (const auto& [before, fingers] : holds) {
            SCOPED_TRACE(fmt::format("{}, {} before: {}", ride, before, fingers));
            Start(fmt::format("planks_12,{},planks_12,planks_9", ride));
            RunTo(StartOf(1) + mouth - before);
            Do(fingers);
            bool hasRidden = false;
            // The ride may be over by the time the racer has passed the slide, so |= remembers a
            // flight seen on an earlier check. It stands left of && so that it is evaluated each
            // time.
            driver->WaitUntil([&] { return (hasRidden |= IsFlying()) && Runner().totalDistance > StartOf(2); }, 20);
            EXPECT_TRUE(hasRidden);
            Try("until won 30");
            EXPECT_EQ(State()["phase"], "won");
        }
    }
}

TEST_F(PropsTest, ABoosterSpeedsUpAndLeavesATrailForAWhile) {
    Start("booster,empty_8");
    RunTo(StartOf(0) + 6);
    EXPECT_GT(Speed(), 9);
    EXPECT_TRUE(Runner().Owner().GetComponentInChildren<TimedFXPoolObject>());
    Do("wait 2.3");
    EXPECT_NEAR(Speed(), 7, 0.5F);
    EXPECT_FALSE(Runner().Owner().GetComponentInChildren<TimedFXPoolObject>());
}

TEST_F(PropsTest, CoinsCountOnceAndOnlyForThePlayer) {
    for (const auto& [options, coins] : {std::pair{"--opponents 3", 5}, {"--flag LESS_COINS_BONUS_LEVEL=1", 3}}) {
        // With this last flag left alone, as in the next test, the same portion gives a key.
        Start("coins_5", std::string(options) + " --flag PROG_SKIN_END_AND_CHEST=0");
        RunTo(StartOf(1));
        EXPECT_EQ(RewardManager::CoinsEarned(), coins) << options;
        EXPECT_FALSE(World::FindFirst<NewCoin3D>());
    }
}

TEST_F(PropsTest, AKeyTakesThePlaceOfACoin) {
    Start("coins_5");
    RunTo(StartOf(1));
    Do("wait 1.5");
    EXPECT_EQ(ChestRoomKeysManager::CurrentKeys(), 1);
}

TEST_F(PropsTest, DiamondsFlyOff) {
    Start("diamonds");
    RunTo(StartOf(1));
    const auto diamonds = World::FindAll<DiamondContainer>();
    ASSERT_EQ(Count(diamonds), 3);
    for (const auto& diamond : diamonds) EXPECT_GT(diamond->t->Position().y, 5);
}

TEST_F(PropsTest, CratesTripARacerAndTopple) {
    Start("crates,empty_8");
    // The last child is the top crate, held from before the crash so that its fall can be measured
    // after it.
    const Ref<SceneObject> topCrate = World::FindObject("Crates")->Children().back();
    RunTo(StartOf(0) + 4);
    // A negative speed means that the crates have thrown the racer back; it must still recover and
    // run to the end.
    RunUntil([] { return Speed() < -5; });
    RunTo(StartOf(2));
    EXPECT_TRUE(Runner().IsActive());
    EXPECT_LT(topCrate->Position().y, 1);
}

TEST_F(PropsTest, SpikesKillUnlessALadderSpansThem) {
    Enter("planks_12,spikes");
    // The same track is lost when left idle, about 5 into the spikes, and won when raced tidily.
    EXPECT_EQ(Do("race idle")["phase"], "lost");
    EXPECT_NEAR(Runner().totalDistance, StartOf(1) + 5, 1);

    Enter("planks_12,spikes");
    EXPECT_EQ(Do("race tidy")["phase"], "won");
}

// The fall alone would kill a racer only once it is 2 below the deck.
TEST_F(PropsTest, AGapKillsARacerThatDropsInButNotOneOnALadderAcrossIt) {
    Start("gap_4,empty_8");
    RunUntil([] { return !Runner().IsActive(); });
    // Above -1.5 the fall has not yet reached its own limit, so it is the gap that ended the run.
    EXPECT_GT(Runner().playerOffsetPos.y, -1.5F);
    EXPECT_NEAR(Runner().totalDistance, StartOf(0) + 5, 1.5F);

    Enter("planks_12,gap_4,empty_8");
    EXPECT_EQ(Do("race tidy")["phase"], "won");
}

TEST_F(PropsTest, ABridgeBearsARunnerAndFallsBehindIt) {
    Start("bridge,empty_8");
    const auto boards = World::FindAll<BridgeFallingPart>();
    ASSERT_EQ(Count(boards), 8);
    RunTo(StartOf(2));
    EXPECT_TRUE(Runner().IsActive());
    for (const auto& board : boards) EXPECT_LT(board->Owner().Position().y, -1);
}

// Whether the ladder falls or bursts at once when the board under it drops, it goes down with the board.
TEST_F(PropsTest, ALadderOnAFallingBridgeBreaks) {
    for (const char* flag : {"DESTROY_LADDER=0", "DESTROY_LADDER=1"}) {
        SCOPED_TRACE(flag);
        Start("planks_12,bridge,empty_8", std::string("--opponents 0 --flag ") + flag);
        RunTo(StartOf(1) + 4.5F);
        Climb(2);
        // Copied before the break, because the racer has no currentStick afterwards.
        const std::vector<Ref<SceneObject>> rungs(Runner().CurrentLadder().Rungs().begin(),
                                                  Runner().CurrentLadder().Rungs().end());
        Do("wait 0.6");

        EXPECT_FALSE(Runner().currentStick);
        for (const Ref<SceneObject>& rung : rungs) {
            EXPECT_FALSE(rung->GetComponentInChildren<Rigidbody>()->IsKinematic());
        }
        // Climb's finger is still down, and the run with the next flag should begin without it.
        Do("release");
    }
}

TEST_F(PropsTest, AConveyorMoves) {
    Enter("conveyor");
    const SceneObject& slat = World::FindFirst<Treadmill>()->treadmillPartsList()[3]->Owner();
    const Vector3 before = slat.Position();
    Do("wait 0.5");
    // 1.5 in half a second is a belt speed of 3 a second along z.
    EXPECT_NEAR(slat.Position().z - before.z, 1.5F, 0.2F);
}

TEST_F(PropsTest, PropsWaitForTheirLevels) {
    const auto present = [this](int level) {
        // Launch is called directly, because Enter picks a level at which every prop exists.
        Launch("--portions booster,spikes,jetpack --level " + std::to_string(level));
        Do("until ready; wait 0.1");
        return std::string(World::FindFirst<BoosterScript>() ? "booster " : "") +
               (World::FindFirst<DangerActivation>() ? "spikes " : "") + (World::FindFirst<Jetpack>() ? "jetpack" : "");
    };
    // Levels 2 and 3 mark the edge for boosters, 10 and 11 the edge for jetpacks. Spikes are
    // absent at 3 and present by 10.
    EXPECT_EQ(present(2), "");
    EXPECT_EQ(present(3), "booster ");
    EXPECT_EQ(present(10), "booster spikes ");
    EXPECT_EQ(present(11), "booster spikes jetpack");
}

}  // namespace
}  // namespace Zelmor
