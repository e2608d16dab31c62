/*
 * Collects a reward while a listener edits its contents, and checks that the payout follows the
 * list as it stood at the start. The purse holds an unknown id and two payments in the same
 * currency, and the listener notes the balance after each payment.
 */
#include "engine/scene/Resources.h"
#include "items/ItemManager.h"
#include "items/currencies/Currency.h"
#include "items/packs/Reward.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class PackTest : public EngineTest {
protected:
    PackTest() {
        coins->id = 1;
        purse->id = 2;
        purse->contents = {{404, 5}, {coins->id, 10}, {coins->id, 20}};
        purse->contents.reserve(8);  // so that a content put in front moves them in place
        Spawn<ItemManager>();
        RunFrames(1);
    }

    Ref<Currency> coins = Resources::Create<Currency>("Data/Coins");
    Ref<Reward> purse = Resources::Create<Reward>("Data/Purse");
};

TEST_F(PackTest, ARewardGivesWhatItHeldWhenCollectedEvenIfAListenerChangesIt) {
    std::vector<double> heard;
    coins->OnCurrencyAdded.Add([&](const Ref<Currency>& currency) {
        heard.push_back(currency->currentAmount());
        // This shifts every content back by one. A loop over the live list would meet the 10 again
        // at index 2 and pay it twice.
        purse->contents.insert(purse->contents.begin(), {coins->id, 1000});
    });
    bool succeeded = false;
    purse->onCollectSuccessful.Add([&](auto) { succeeded = true; });
    purse->Collect();
    EXPECT_THAT(heard, testing::ElementsAre(10, 30)) << "an unknown item is skipped";
    EXPECT_TRUE(succeeded);
    // Three contents at first and one more for each of the two payments.
    EXPECT_EQ(purse->contents.size(), 5);
}

}  // namespace
}  // namespace Zelmor
