/*
 * Drives the reward manager by direct calls in the rewards scene and checks that coins reach the
 * balance once, whether a flight of coin pictures ends by itself or is cut short. Claim sets the
 * level's count and starts a flight whose callback raises a counter; 2.5 seconds later the flight
 * must be over. The balance outlives a loop round, so the looping tests set it anew at the start
 * of a round.
 */
#include "content/coins/Coins.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "rewards/RewardsSceneTest.h"
#include "rewards/coins/RewardManager.h"
#include "ui/coins/CoinUI.h"
#include "ui/settings/RewardManagerSettings.h"

namespace Zelmor {
namespace {

class RewardManagerTest : public RewardsSceneTest {
protected:
    void SetUp() override { Open(); }

    void Claim(int coins) {
        RewardManager::ForceCoinsEarned(coins);
        RewardManager::SpawnUICoins(
            CoinTarget(), CoinTarget(), CoinTarget(), [this] { ++callbacks; }, false, true, 0);
    }

    static int CoinsShown() { return Count(World::FindAll<CoinUI>()); }

    int callbacks = 0;
};

TEST_F(RewardManagerTest, AFlightShowsAtMostFiftyCoinsAndPaysExactlyOnTopOfOtherChanges) {
    // The amounts lie on both sides of the cap: 49 coins show 49 pictures, 99 show 50, and five
    // million still pay in full. Zero shows nothing, yet calls back once.
    for (const int coins : {0, 1, 49, 99, 120, 5'000'000}) {
        SCOPED_TRACE(coins);
        CoinUiParent::coinCount()->SetValue(100);
        callbacks = 0;

        Claim(coins);
        EXPECT_EQ(CoinsShown(), std::min(coins, 50));
        EXPECT_EQ(RewardManager::IsPlaying(), coins > 0);
        // Thirty coins leave during the flight. A flight that wrote back a total remembered from
        // its start would end at 100 + coins instead of 70 + coins.
        CoinUiParent::coinCount()->Remove(30);
        Do("wait 2.5");

        EXPECT_EQ(Balance(), 70 + coins);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(CoinsShown(), 0);
        EXPECT_FALSE(RewardManager::IsPlaying());
    }
}

TEST_F(RewardManagerTest, AFlightThatIsCutShortPaysTheRestOnce) {
    const struct {
        const char* name;
        Action interrupt;
        // Runs of the first flight's callback: a cancel or a following flight completes it, a
        // reload drops it.
        int callbacks;
    } cases[] = {
        {"cancel", RewardManager::CancelCurrentAnim, 1},
        {"new flight",
         [] { RewardManager::SpawnUICoins(CoinTarget(), CoinTarget(), CoinTarget(), {}, true, false, 20); }, 1},
        {"reload", [] { RewardManager::instance->OnMainSceneWillBeReloaded(); }, 0},
    };
    for (const auto& each : cases) {
        for (const int alreadyPaid : {0, 20}) {
            SCOPED_TRACE(fmt::format("{} after {}", each.name, alreadyPaid));
            CoinUiParent::coinCount()->SetValue(0);
            callbacks = 0;
            Claim(120);
            // For 0 the condition holds from the outset, so the interruption comes before coins
            // have to land; for 20 the interruption must add just the remainder up to 120.
            driver->WaitUntil([&] { return Balance() >= alreadyPaid; }, 3);

            each.interrupt();
            // The full sum has to be there as soon as the interruption returns. The second look
            // after the wait would catch pictures that go on paying.
            EXPECT_EQ(Balance(), 120);
            EXPECT_FALSE(RewardManager::IsPlaying());
            Do("wait 2.5");
            EXPECT_EQ(Balance(), 120);
            EXPECT_EQ(callbacks, each.callbacks);
            EXPECT_EQ(CoinsShown(), 0);
        }
    }
}

TEST_F(RewardManagerTest, AWinsCoinsArePaidOnceWhateverWritesTheLevelsCountAfterIt) {
    const struct {
        const char* name;
        Action write;
        // The balance right after the write. Where it is 0, the win is still owed and has to come
        // with the later claim.
        int paidAtOnce;
        int countAfter;
    } writers[] = {
        {"offline coins", [] { RewardManager::ForceCoinsEarned(7); }, 30, 7},
        {"a flight for show", RewardManager::CancelCurrentAnim, 30, 0},
        {"the next race", [] { RewardManager::instance->coinUiParent->OnGameHasStarted(true); }, 0, 0},
        {"reload", [] { RewardManager::instance->OnMainSceneWillBeReloaded(); }, 30, 0},
    };
    for (const auto& each : writers) {
        SCOPED_TRACE(each.name);
        CoinUiParent::coinCount()->SetValue(0);
        RewardManager::ForceCoinsEarned(30);
        RewardManager::instance->OnLevelCompleted(4, true, 0);

        each.write();
        EXPECT_EQ(Balance(), each.paidAtOnce);
        ASSERT_EQ(RewardManager::CoinsEarned(), each.countAfter);
        // Claiming also settles a win that is still owed: after the next race a claim of 0 lifts
        // the balance from 0 to 30. After the offline coins 30 are already there and the claim
        // adds 7.
        Claim(each.countAfter);
        Do("wait 2.5");
        EXPECT_EQ(Balance(), 30 + each.countAfter);
    }
}

TEST_F(RewardManagerTest, ALostLevelsCountIsNeverPaid) {
    RewardManager::ForceCoinsEarned(30);
    RewardManager::instance->OnLevelCompleted(4, false, 0);
    RewardManager::instance->OnMainSceneWillBeReloaded();
    EXPECT_EQ(Balance(), 0);
}

TEST_F(RewardManagerTest, AGoldEventDoublesOnlyCoinsThatWaitForTheLevelsEnd) {
    RewardManager::instance->OnTemporaryEventsRefreshed(TemporaryEventType::GOLD_BONUS, true);
    // This coin waits for the level's end and counts 2. The next one, with the setting off, goes
    // straight to the balance as 1.
    RewardManager::DOCollectCoin();
    RewardManagerSettings::instance->giveCoinsWhenLevelCompleted = false;
    RewardManager::DOCollectCoin();

    EXPECT_EQ(RewardManager::CoinsEarned(), 2);
    EXPECT_EQ(Balance(), 1);
}

TEST_F(RewardManagerTest, WithoutACounterAFlightStillCallsBack) {
    DestroyImmediate(RewardManager::instance->coinUiParent->Owner());
    RewardManager::DOCollectCoin();
    Claim(10);

    // No time passes between the claim and this check, so the callback has to run within the call
    // itself.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Balance(), 0);
}

TEST_F(RewardManagerTest, AnOldBalanceIsTakenOverOnce) {
    StoredSettings::SetInt("COIN_COUNT", 75);
    Open();
    // The second launch would show 150 if the old balance were added again.
    Open();
    EXPECT_EQ(Balance(), 75);
}

}  // namespace
}  // namespace Zelmor
