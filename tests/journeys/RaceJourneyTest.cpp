/*
 * Races short authored tracks to their end with differing numbers of opponents, then checks who
 * won, which level follows and why the game ended. StartOn launches the track for the current
 * Field and subscribes to the game-over reasons, so a test calls it before anything that can end
 * the race. The driver commands given to Do play the race and return its state as Json. A second
 * suite makes no scripted track: it launches whole levels under one flag at a time and asks only
 * that they end.
 */
#include <fmt/core.h>

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "engine/core/Time.h"
#include "race/RaceTest.h"

namespace Zelmor {
namespace {

constexpr const char* kWallAndGap = "planks_15,wall_3,planks_15,gap_4,planks_9";

struct Field {
    int opponents = 0;
    bool isOldDevice = false;
};

std::string NameOf(const testing::TestParamInfo<Field>& info) {
    // Field{3} becomes "3Opponents" and Field{1, true} becomes "1OpponentsOnAnOldDevice". The
    // suffix is needed because googletest demands unique names, and the list holds two fields with
    // one opponent.
    return fmt::format("{}Opponents{}", info.param.opponents, info.param.isOldDevice ? "OnAnOldDevice" : "");
}

class RaceJourneyTest : public RaceTest, public testing::WithParamInterface<Field> {
protected:
    void StartOn(const std::string& portions) {
        const Field field = GetParam();
        Start(portions, fmt::format("--opponents {} --system-level {}", field.opponents, field.isOldDevice ? 25 : 30));
        ASSERT_EQ(Count(Race().Opponents()), field.opponents);
        // System level 25 must give 30 physics steps a second and level 30 must give 60, which
        // shows that the launch option took effect before the race is judged.
        ASSERT_FLOAT_EQ(Time::FixedStep(), field.isOldDevice ? 1.0F / 30 : 1.0F / 60);
        Listen(Race().Owner(), Authored<FlowChannels>().gameOverWhyEvent).Add([this](const std::string& why) {
            reasons.push_back(why);
        });
    }

    // Kept in the order raised, repeats included, so a match on one element also proves that the
    // game ended only once.
    std::vector<std::string> reasons;
};

TEST_P(RaceJourneyTest, ATidyPlayerWinsAndClimbsTheStairs) {
    StartOn(kWallAndGap);
    const Json end = Do("race tidy");

    EXPECT_EQ(end["phase"], "won");
    // A win moves the level from 12 to 13, whereas the lost race on the gap further down still
    // reports 12.
    EXPECT_EQ(end["level"], 13);
    EXPECT_GT(end["racers"][0]["height"], 2);
    for (const Ref<Opponent>& opponent : Race().Opponents()) EXPECT_FALSE(opponent->IsActive());
}

TEST_P(RaceJourneyTest, APlayerPinnedWithoutPlanksDiesAfterAboutASecond) {
    StartOn("wall_3");
    // The clock starts when the runner meets the wall, so the approach does not count towards the
    // time to die.
    RunUntil([] { return Runner().forwardCollision.IsWithin(0.1F); });
    const double pinnedAt = Time::Now();
    Do("until lost");

    // Accepts anything from 0.9 to 1.9 seconds.
    EXPECT_NEAR(Time::Now() - pinnedAt, 1.4, 0.5);
    EXPECT_THAT(reasons, testing::ElementsAre(""));
}

TEST_P(RaceJourneyTest, AnIdlePlayerIsKilledByAGap) {
    StartOn("planks_12,gap_6,planks_6");
    const Json end = Do("race idle");

    EXPECT_EQ(end["phase"], "lost");
    EXPECT_EQ(end["level"], 12);
    EXPECT_THAT(reasons, testing::ElementsAre("killed"));
}

TEST_P(RaceJourneyTest, OpponentsClearWallsAndGapsAndBeatAPlayerWhoWaits) {
    // Without opponents nobody could beat the waiting player, so this field passes without a race.
    if (GetParam().opponents == 0) return;
    StartOn(kWallAndGap);
    Do("race idle");

    ASSERT_TRUE(Race().Winner());
    EXPECT_FALSE(Race().Winner()->GetIsPlayer());
    EXPECT_THAT(reasons, testing::ElementsAre(""));
    // Checks each opponent and not just the winner, so one that stays stuck early on the track
    // fails the test.
    for (const Ref<Opponent>& opponent : Race().Opponents()) EXPECT_GT(opponent->totalDistance, StartOf(4) - 5);
}

INSTANTIATE_TEST_SUITE_P(Fields, RaceJourneyTest,
                         testing::Values(Field{0}, Field{1}, Field{3}, Field{5}, Field{10}, Field{1, true}), NameOf);

/// Each holds the driver's flag options.
class VariantJourneyTest : public JourneyTest, public testing::WithParamInterface<const char*> {};

TEST_P(VariantJourneyTest, LevelsArePlayedToTheirEnd) {
    // Each flag gets a fresh launch per level, and either outcome is accepted: a race that never
    // reaches an end is what fails here.
    for (const int level : {5, 7, 12}) {
        Launch(fmt::format("--level {} --flag {}", level, GetParam()));
        EXPECT_THAT(Do("until ready; race tidy")["phase"], testing::AnyOf("won", "lost")) << level;
    }
}

// No name generator is given, so googletest numbers these cases; the strings hold "=", which a
// test name may not contain.
INSTANTIATE_TEST_SUITE_P(Flags, VariantJourneyTest,
                         testing::Values("NORMAL_LADDER=0", "HOLD_SCREEN_AT_END=1", "FALLING_LADDER=1",
                                         "DESTROY_LADDER=1", "NO_OPPONENT=1", "X2_OPPONENTS=1", "X3_OPPONENTS=1",
                                         "NEAT_AI_2=1", "LESS_COINS_BONUS_LEVEL=1", "DECOR_2=1", "SKYBOX=1",
                                         "CENTERED_CAMERA=1", "FOV_CAM_UP=1", "LOG_IN_HANDS=1", "LOG_IN_HANDS_HARDER=1",
                                         "CORNER_45=1", "LADDER_SPEED_X2=1"));

}  // namespace
}  // namespace Zelmor
