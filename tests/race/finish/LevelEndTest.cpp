/*
 * Checks what the finish makes of the planks a racer still carries: how high it lands, what that
 * stair pays and how the stairs look. The table of multipliers is tested by itself first. The
 * tests that race enter a track, let "race idle" play it out, and read the result from the state
 * it returns or from the world. Whatever must see the race from its start, such as a plank count
 * or a listener, is set up between those two steps. The rest inspect the finish that entering a
 * track has built.
 */
#include <fmt/core.h>

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/track/Finish.h"
#include "engine/render/Renderer.h"
#include "race/RaceTest.h"
#include "race/finish/EndScoreCube.h"
#include "race/finish/LevelEnd.h"
#include "race/planks/Plank.h"
#include "race/props/PhysicsCoin3D.h"
#include "race/track/Level.h"
#include "rewards/coins/RewardManager.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;
using LevelEndTest = RaceTest;

TEST(StairMultipliersTest, FollowThePlanksToSpare) {
    // With true as the last argument the payments are running sums, 1, 1 + 2, 1 + 2 + 3; with
    // false they count up by one. The top one here is 42, double the 21 below it.
    EXPECT_THAT(LevelEnd::StairMultipliers(20, 2, 1, true), ElementsAre(1, 3, 6, 10, 15, 21, 42));
    EXPECT_THAT(LevelEnd::StairMultipliers(5, 9, 3, true), ElementsAre(1, 3, 6));
    EXPECT_THAT(LevelEnd::StairMultipliers(12, 9, 2, false), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(LevelEnd::StairMultipliers(2, 0, 3, false), testing::IsEmpty());
}

TEST_F(LevelEndTest, AWinnerWithoutPlanksIsPaidByTheLowestStair) {
    Enter("empty_4");
    EXPECT_EQ(Do("race idle")["phase"], "won");
    EXPECT_EQ(RewardManager::CoinsEarned(), 1);
}

struct AllToSpare {
    const char* portions;
    int opponents;

    // GoogleTest finds this by argument-dependent lookup and uses it to name the track in a
    // failure, instead of printing raw bytes.
    friend void PrintTo(const AllToSpare& track, std::ostream* out) {
        *out << track.portions << " with " << track.opponents << " opponents";
    }
};

/// On a track of nothing but piles every plank is to spare, whatever the width of the track.
class EverySparePlankTest : public LevelEndTest, public testing::WithParamInterface<AllToSpare> {};

TEST_P(EverySparePlankTest, CarriesTheRacerToTheTopStair) {
    Enter(GetParam().portions, fmt::format("--opponents {}", GetParam().opponents));
    // Counted before the race begins, so that it is the number laid out, not the number left.
    const int planks = Count(Race().PlayerLevel()->Owner().GetComponentsInChildren<Plank>());
    const Json end = Do("race idle");
    EXPECT_EQ(end["planksAtFinish"], planks);
    // Stairs are counted from 0, so the top one of ten is 9.
    EXPECT_EQ(end["stair"], end["stairs"].get<int>() - 1) << end["planksAtFinish"] << " planks";
}

INSTANTIATE_TEST_SUITE_P(Tracks, EverySparePlankTest,
                         testing::Values(AllToSpare{"planks_18", 0}, AllToSpare{"planks_12,planks_9", 1},
                                         AllToSpare{"planks_18,planks_18,planks_18", 0},
                                         AllToSpare{"planks_18,planks_18,planks_18,planks_18,planks_18", 0},
                                         AllToSpare{"planks_18,planks_18", 2},
                                         AllToSpare{"planks_18,planks_18,planks_18,planks_18", 2},
                                         AllToSpare{"planks_18,planks_18,planks_15", 3}));

TEST_F(LevelEndTest, PlanksSpentOnTheWayLandTheRacerLower) {
    Start("planks_18,planks_18,planks_18,empty_8");
    RunUntil([] { return Planks() == 54; });
    Climb(24);
    const Json end = Do("release; race idle");
    // 54 carried less 24 rungs leaves 30.
    EXPECT_EQ(end["planksAtFinish"], 30);
    EXPECT_LT(end["stair"], end["stairs"].get<int>() - 2);
}

// Beyond the spot over its top stair an opponent's path runs on along the world's forward axis, so a finish that faces
// another way keeps only the part of the run-out that points along the track.
TEST_F(LevelEndTest, AnOpponentsPathRunsOnAlongTheWorldsForward) {
    struct Case {
        const char* portions;
        float beyondTopStair;
    };
    // The run-out is 3 long: a finish turned by 45 degrees keeps 3 * cos 45 = 2.12 of it, and one
    // turned by 90 keeps nothing.
    for (const Case& track : {Case{"planks_6", 3}, {"corner_right_45,planks_6", 2.12F}, {"corner_right,planks_6", 0}}) {
        SCOPED_TRACE(track.portions);
        Enter(track.portions, "--opponents 1");
        const Level& level = *World::FindFirst<Opponent>()->level;
        const LevelEnd& end = *level.Owner().GetComponentInChildren<LevelEnd>();
        const float scale = Race().groundScale;
        const int stairs = ToInt(static_cast<float>(Count(level.Owner().GetComponentsInChildren<Plank>())) / scale);
        // In the frame of the stairs' parent, z runs along the track. Six planks at a ground scale
        // of 1 would give six stairs, the top at z 5 and the straight path's end at 8.
        const Vector3 pathEnd = end.scoreCubesParent->InverseTransformPoint(end.endBezierNode->Position());
        EXPECT_NEAR(pathEnd.z - static_cast<float>(stairs - 1) * scale, track.beyondTopStair, 0.05F);
    }
}

TEST_F(LevelEndTest, StairsWithoutMaterialsKeepTheirOwnLook) {
    Enter("planks_6");
    LevelEnd& end = *World::FindFirst<LevelEnd>();
    end.cubesMaterials.clear();
    end.Init(*Race().PlayerLevel(), 1, true);
    // An empty list would let the loop below pass without comparing anything.
    ASSERT_FALSE(end.endScoreCubeList().empty());
    const MaterialPtr own = end.scoreCubeTemplate->GetComponentInChildren<Renderer>()->material;
    for (const auto& stair : end.endScoreCubeList()) {
        for (const auto& renderer : stair->renderers) EXPECT_EQ(renderer->material, own);
    }
}

TEST_F(LevelEndTest, OneStairPaysAndTheTopOneOpensItsChest) {
    Enter("planks_18,planks_18");
    std::vector<bool> arrivals;
    // The listener has to be in place before the race, or the arrival would go by unrecorded.
    Listen(SceneObject::Create("Judge"), Authored<FinishChannels>().enteringFinishLine).Add([&](bool isPlayer) {
        arrivals.push_back(isPlayer);
    });
    EXPECT_EQ(Do("race idle")["phase"], "won");
    Do("wait 0.6");

    const int prize = World::FindFirst<LevelEnd>()->endScoreCubeList().back()->scoreMultiplier;
    EXPECT_EQ(prize, 12);
    EXPECT_EQ(RewardManager::CoinsEarned(), prize);
    EXPECT_EQ(Count(World::FindAll<PhysicsCoin3D>()), prize);
    EXPECT_THAT(arrivals, ElementsAre(true));
}

}  // namespace
}  // namespace Zelmor
