/*
 * Plays ten levels from a first launch, with a loss at two of them, and keeps its own sum of the
 * coins paid. After each win the sum must equal the game's balance, and after a new launch both
 * the level and the balance must still be there.
 */
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using WholeLoopTest = JourneyTest;

/// The coins that the chest room and the other modules have handed out since the last look at the events.
int CoinsFromModules(const std::vector<Json>& collected) {
    int coins = 0;
    for (const Json& item : collected) {
        if (item["props"]["item_name"] == "Coins") coins += item["props"]["item_quantity"].get<int>();
    }
    return coins;
}

TEST_F(WholeLoopTest, TenLevelsWithLossesPayEveryClaimAndOutliveARestart) {
    Launch();
    Do("until ready");
    int claimed = 0;
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        // The lost races add nothing to the sum, so a coin paid for a loss would show at the next
        // balance check.
        if (level == 2 || level == 6) {
            ASSERT_EQ(Do("race idle")["phase"], "lost");
            ASSERT_EQ(Do("advance")["level"], level) << "A loss retries the level";
        }
        const Json won = Do("race tidy");
        ASSERT_EQ(won["phase"], "won");
        claimed += won["levelCoins"].get<int>();
        EXPECT_EQ(Do("advance")["level"], level + 1);
        // Read after the advance, so that what modules hand out on the way to the next level is
        // counted too.
        claimed += CoinsFromModules(Events("analytics", "meta_item_collected"));
        EXPECT_EQ(State()["coins"], claimed);
    }
    EXPECT_GT(claimed, 100);

    Launch();
    const Json again = Do("until ready; state");
    EXPECT_EQ(again["level"], 11);
    EXPECT_EQ(again["coins"], claimed);
    EXPECT_EQ(Do("race tidy")["phase"], "won");
}

}  // namespace
}  // namespace Zelmor
