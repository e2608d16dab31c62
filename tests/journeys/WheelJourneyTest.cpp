/*
 * Plays the wheel through the driver as a player would and checks what it pays, when its button is
 * offered and how its shows are counted. The tests move the clock rather than wait for hours, and
 * launch again to see that the pause between spins is kept.
 */
#include "framework/storage/BinaryPrefs.h"
#include "rewards/modules/RVWrapper.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

constexpr int kHoursBetweenSpins = 4;
constexpr int kSecondsBetweenSpins = kHoursBetweenSpins * 3600;

class WheelJourneyTest : public JourneyTest {
protected:
    int Coins() { return State()["coins"]; }
    // The label must match in full.
    bool Offers(const std::string& button) { return std::ranges::count(Buttons(), button) > 0; }
};

TEST_F(WheelJourneyTest, AVideoTriplesTheSpinAndTheWheelIsAwayForItsHoursOverARestart) {
    Launch("--level 2");  // the first level shows only the quests of the meta buttons
    Do("until ready; tap Wheel; wait 0.5; tap Spin; wait 6.5");
    // Read before the video is tapped, since the prize varies and the tripled sum is measured
    // against it.
    const int prize = Coins();
    ASSERT_GT(prize, 0);
    Do("tap Video; wait 7");
    EXPECT_EQ(Coins(), 3 * prize);
    EXPECT_FALSE(Offers("Wheel"));

    // A new run starts at the same hour of the calendar as the first.
    Launch();
    Do("until ready");
    EXPECT_FALSE(Offers("Wheel"));
    // The clock moves by 14400 - 120 = 14280 seconds, so the wheel is still away unless the race
    // itself takes the last two minutes.
    Do(fmt::format("clock +{}; race tidy; advance", kSecondsBetweenSpins - 120));
    EXPECT_FALSE(Offers("Wheel")) << "a race and its end screens take less than two minutes";
    Do("clock +120; race tidy; advance");
    EXPECT_TRUE(Offers("Wheel"));

    Launch("--now 2026-03-10T22:01:00");  // four hours after the driver's usual launch
    Do("until ready");
    EXPECT_TRUE(Offers("Wheel"));
}

TEST_F(WheelJourneyTest, TheDaysFirstSessionCountsTheWheelsShowsOverItsLevels) {
    Launch("--level 2 --portions planks_9");
    const auto visit = "tap Wheel; wait 0.5; tap Spin; wait 6.5; tap NoThanks; wait 1";
    // The clock moves before the advance, so the wheel is due again when level 3 begins.
    Do(fmt::format("until ready; {}; race tidy; clock +{}; advance; wait 1; {}", visit, kSecondsBetweenSpins, visit));
    EXPECT_EQ(State()["level"], 3);
    const std::vector<Json> opens = Events("analytics", "meta_rvm_open");
    ASSERT_EQ(opens.size(), 2U);
    EXPECT_EQ(opens.back()["props"]["module_open_count"], 2);
    EXPECT_EQ(BinaryPrefs::GetInt(RVWrapper::Instance()->rvModules.front()->CounterKey("ShowCount")), 2);
}

}  // namespace
}  // namespace Zelmor
