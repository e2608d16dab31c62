/*
 * Wins races in the running game and checks what the claim at the level's end adds to the balance.
 * Win plays up to the claim and returns the count shown there. A test then reads the balance, taps
 * a choice and compares the gain with that count, so the balance has to be read after Win and
 * before the tap.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/coins/CoinChannels.h"
#include "content/progression/ProgressionChannels.h"
#include "race/RaceTest.h"
#include "rewards/coins/RewardManager.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

class LevelEndClaimTest : public RaceTest {
protected:
    /// Wins a short level with coins on it and waits for its claim; gives the coins that the claim shows.
    int Win(const std::string& videos, bool isGoldEvent = false) {
        Enter("coins_10,planks_9", "--opponents 0 --videos " + videos);
        if (isGoldEvent)
            Authored<ProgressionChannels>().timedEventRefreshed->Raise(TemporaryEventType::GOLD_BONUS, true);
        Listen(RewardManager::instance->Owner(), Authored<CoinChannels>().collectCoin).Add([this] { ++coinsCounted; });
        const int shown = Do("race tidy")["levelCoins"];
        Do("wait 3");
        EXPECT_THAT(Texts(), Contains(std::to_string(shown)));
        // Coins picked up in the race have raised the counter by now; zeroing it leaves only what
        // the claim itself raises.
        coinsCounted = 0;
        return shown;
    }

    int Balance() { return State()["coins"]; }

    int coinsCounted = 0;
};

TEST_F(LevelEndClaimTest, EachChoicePaysTheCountShownOnceOrFiveTimes) {
    const struct {
        const char* videos;
        const char* choice;
        bool isGoldEvent;
        int multiplier;
    } roads[] = {
        {"none", "Claim", false, 1},
        {"watch", "NoThanks", false, 1},
        {"watch", "ClaimX5", false, 5},
        {"watch", "ClaimX5", true, 5},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(fmt::format("{} with videos {}{}", road.choice, road.videos, road.isGoldEvent ? " in gold" : ""));
        const int shown = Win(road.videos, road.isGoldEvent);
        const int before = Balance();
        // Doubled coins can only add up to an even count. The choice still multiplies the number
        // shown, so 24 shown in gold pays 120 for ClaimX5.
        if (road.isGoldEvent) {
            EXPECT_EQ(shown % 2, 0) << "Each coin counts twice";
        }
        EXPECT_THAT(Buttons(), Contains(road.videos == std::string("none") ? "Claim" : "ClaimX5"));

        Do(fmt::format("tap {}; until ready 20", road.choice));
        EXPECT_EQ(Balance(), before + road.multiplier * shown);
        EXPECT_EQ(coinsCounted, 0) << "The count-up is no coin collected";
        // The same level on every road means that Win starts over from one level instead of
        // carrying on from the last road.
        EXPECT_EQ(State()["level"], 13);
    }
}

TEST_F(LevelEndClaimTest, AnAbandonedVideoLeavesTheOfferAsItWas) {
    const int shown = Win("skip");
    const int before = Balance();
    Do("tap ClaimX5; wait 4");
    EXPECT_THAT(Buttons(), testing::IsSupersetOf({"ClaimX5", "NoThanks"}));
    EXPECT_THAT(Buttons(), Not(Contains("Claim")));
    EXPECT_EQ(Balance(), before);
    EXPECT_EQ(State()["levelCoins"], shown);

    // The offer must still work after the failed video and pay the count once, so the attempt
    // costs the player nothing.
    Do("tap NoThanks; until ready 20");
    EXPECT_EQ(Balance(), before + shown);
}

}  // namespace
}  // namespace Zelmor
