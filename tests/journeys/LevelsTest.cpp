#include <fmt/core.h>

#include "content/track/Track.h"
#include "race/track/LevelManager.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

constexpr int kLevelsPlayed = 60;  // the authored list and its first repeats

class LevelsTest : public JourneyTest {
protected:
    std::string Play(int level, const std::string& bot, int seed = 1) {
        Launch(fmt::format("--level {} --seed {}", level, seed));
        return Do("until ready; race " + bot)["phase"];
    }

    static const LevelInterface& Played() { return *AuthoredLevelList()->lastLevelPlayed; }
    static bool IsNormal() { return !Played().isTutoLevel && !Played().isBonusLevel; }
};

class EveryLevelTest : public LevelsTest, public testing::WithParamInterface<int> {};

TEST_P(EveryLevelTest, ATidyPlayerWinsOnTheTopStairAndAnIdleOneLosesAllButATutorial) {
    EXPECT_EQ(Play(GetParam(), "tidy"), "won");
    // It wastes nothing but a plank or two at each gap, so it brings what the stairs were counted from.
    const Json end = State();
    EXPECT_EQ(end["stair"], end["stairs"].get<int>() - 1) << end["planksAtFinish"] << " planks";
    // A tutorial waits at its first wall for the player to hold.
    if (Played().isTutoLevel) return;
    EXPECT_EQ(Play(GetParam(), "idle"), "lost");
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, testing::Range(1, kLevelsPlayed + 1));

/// Each seed plays the normal levels of the first and of the last third of the authored list.
class SloppyPlayerTest : public LevelsTest, public testing::WithParamInterface<int> {
protected:
    double ShareWon(int first, int last) {
        int won = 0;
        int played = 0;
        for (int level = first; level <= last; ++level) {
            const std::string phase = Play(level, "sloppy", GetParam());
            if (!IsNormal()) continue;
            won += phase == "won";
            ++played;
        }
        return static_cast<double>(won) / played;
    }
};

TEST_P(SloppyPlayerTest, WinsMostEarlyLevelsAndFewerLateOnes) {
    const double early = ShareWon(3, 14);
    const double late = ShareWon(28, 39);
    EXPECT_GE(early, 0.8);
    EXPECT_LT(late, early);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SloppyPlayerTest, testing::Range(1, 5));

}  // namespace
}  // namespace Zelmor
