/*
 * Plays a currency through sessions of the item managers and checks its balance, its events, its
 * delayed credits and its short display text. The fixture builds one currency and one reward, and
 * a restart builds them anew under the same ids, so a balance seen afterwards comes from the save
 * and not from the old object. The tests count from the default of 9 and add up by hand what each
 * step should leave.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Resources.h"
#include "framework/storage/BinaryPrefs.h"
#include "framework/time/TimeManager.h"
#include "items/ItemManager.h"
#include "items/currencies/Currency.h"
#include "items/currencies/CurrencyCounter.h"
#include "items/currencies/CurrencyManager.h"
#include "items/currencies/ExtensionMethodsDouble.h"
#include "items/currencies/PendingCredit.h"
#include "items/packs/Reward.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class CurrencyTest : public EngineTest {
protected:
    CurrencyTest() { StartSession(); }

    // Runs again after each restart, so the ids must stay fixed: the balance is saved under the
    // currency's id, here the key "-7".
    void StartSession() {
        coins = Resources::Create<Currency>("Data/Coins");
        coins->id = -7;
        coins->defaultAmount = 9;
        coins->maxAmount = 5000;
        purse = Resources::Create<Reward>("Data/Purse");
        purse->id = 2;
        // No item has the id 404, so the pack has to pass over it and still pay the 1225.
        purse->contents = {{404, 1}, {coins->id, 1225}};
        Spawn<TimeManager>();
        Spawn<ItemManager>();
        manager = Spawn<CurrencyManager>([this](CurrencyManager& made) { made.currencies = {coins}; });
        RunFrames(1);
    }

    // StartSession replaces `coins`, so the answer is read from a new object.
    double BalanceAfterRestart() {
        Restart();
        StartSession();
        return coins->currentAmount();
    }

    Ref<Currency> coins;
    Ref<Reward> purse;
    Ref<CurrencyManager> manager;
};

TEST_F(CurrencyTest, ChangesAreWholeBoundedAndAnnouncedInOrder) {
    std::string heard;
    manager->OnCurrencyAdded.Add([&](auto) { heard += "added "; });
    manager->OnCurrencyRemovedSuccess.Add([&](auto) { heard += "removed "; });
    manager->OnCurrencyRemovedFailed.Add([&](auto) { heard += "refused "; });
    manager->OnCurrencyChanged.Add([&](auto) { heard += "changed "; });
    // Gives the events since the last call, then the balance as shown. The exchange empties the
    // record, so no step sees the events of the one before.
    const auto outcome = [&] { return std::exchange(heard, "") + coins->GetDisplayedValue(); };

    coins->Remove(10);
    EXPECT_EQ(outcome(), "refused 9");
    // Only the whole part counts: 9.9 is taken as 9, which the balance just covers, while the 10
    // above was refused.
    coins->Remove(9.9);
    EXPECT_EQ(outcome(), "removed changed 0");
    // With false nothing is announced, and 7.7 adds 7.
    coins->Add(7.7, false);
    EXPECT_EQ(outcome(), "7");
    // A negative amount is handled as a removal, 7 - 5 = 2, and is announced as one in spite of
    // the false.
    coins->Add(-5, false);
    EXPECT_EQ(outcome(), "removed changed 2");
    // The sum is held at maxAmount, 5000.
    manager->AddToCurrency(1e9, coins->id);
    EXPECT_EQ(outcome(), "added changed 5.00k");
    manager->ResetCurrency(404);
    EXPECT_EQ(outcome(), "5.00k");
}

TEST_F(CurrencyTest, OnlyTheFirstSessionStartsFromTheDefaultEvenIfItsCountIsLost) {
    coins->Add(100);
    // The 9 + 100 is in the save right after the change, before any restart.
    EXPECT_EQ(BinaryPrefs::GetClass<SavedCurrency>("-7")->value, 109);
    EXPECT_EQ(BalanceAfterRestart(), 109);
    // Without its count the next session looks like the first, yet the saved 109 must win over the
    // default 9.
    BinaryPrefs::DeleteKey("TimeManager_SessionCount");
    EXPECT_EQ(BalanceAfterRestart(), 109);
}

TEST_F(CurrencyTest, APackPaysIntoTheCounter) {
    const auto counter = Spawn<CurrencyCounter>([](CurrencyCounter& made) {
        made.icon = made.Owner().CreateChild("Icon")->AddComponent<Image>();
        made.amount = made.Owner().CreateChild("Amount")->AddComponent<Text>();
    });
    Ref<Pack> collected;
    ItemManager::Instance->OnPackCollectSuccessful.Add([&](const Ref<Pack>& pack) { collected = pack; });
    RunFrames(1);
    ItemManager::Instance->GetPack(2)->Collect();
    EXPECT_EQ(collected, purse);
    // 9 + 1225 = 1234, which is cut to three digits.
    EXPECT_EQ(counter->amount->GetText(), "1.23k");
}

TEST_F(CurrencyTest, APendingCreditIsPaidOnceWhateverComesFirst) {
    PendingCredit::After(1, coins, 10);
    // The two runs end on either side of the one second, at 0.9 and at 1.1.
    RunSeconds(0.9F);
    EXPECT_EQ(coins->currentAmount(), 9);
    RunSeconds(0.2F);
    EXPECT_EQ(coins->currentAmount(), 19);

    PendingCredit::After(1, coins, 100);
    // Losing the focus pays what is pending, so the timer that comes due in the next two seconds
    // must not pay the 100 again.
    engine->SetFocus(false);
    engine->SetFocus(true);
    RunSeconds(2);
    PendingCredit::After(1, coins, 1000);
    // The 1000 is still waiting when the restart comes and must be paid by it: 19 + 100 + 1000.
    EXPECT_EQ(BalanceAfterRestart(), 1119);
}

TEST_F(CurrencyTest, AHeldCreditIsPaidInPartsAndWhatIsLeftOnce) {
    const PendingCredit credit = PendingCredit::Held(coins, 10);
    RunSeconds(5);
    EXPECT_EQ(credit.PayPart(4), 4);
    EXPECT_EQ(coins->currentAmount(), 13) << "no timer pays it";

    engine->SetFocus(false);
    // The 6 left of the 10 are paid when the focus goes: 13 + 6.
    EXPECT_EQ(coins->currentAmount(), 19);
    EXPECT_FALSE(credit.IsPending());
    EXPECT_EQ(credit.PayPart(4), 0);
    credit.PayNow();
    EXPECT_EQ(BalanceAfterRestart(), 19);
}

TEST_F(CurrencyTest, ARaisedCreditOwesTheMoreOnceEvenWhenItWasPaid) {
    const PendingCredit credit = PendingCredit::Held(coins, 10);
    credit.Raise(5);
    // The raise joins what is held: 9 + 10 + 5 = 24.
    engine->SetFocus(false);
    EXPECT_EQ(coins->currentAmount(), 24);

    credit.Raise(40);
    // A negative raise takes nothing back. Of the 40 owed, 30 are paid below and the restart pays
    // the last 10, so 54 becomes 64.
    credit.Raise(-40);
    EXPECT_EQ(credit.PayPart(30), 30);
    EXPECT_EQ(coins->currentAmount(), 54);
    EXPECT_EQ(BalanceAfterRestart(), 64);
}

TEST(ShortStringTest, ThreeDigitsAndAUnit) {
    // Digits are cut, not rounded, so 1999 gives 1.99k. 999.6 is past 999 and already moves on to
    // the next unit. Each further factor of a thousand takes the next unit, as from aa to ab.
    const std::pair<double, const char*> cases[] = {
        {0.99, "0"},      {999, "999"},       {999.6, "1.00k"},      {1999, "1.99k"},       {12345, "12.3k"},
        {123456, "123k"}, {1234567, "1.23m"}, {2.505e123, "2.50aa"}, {2.505e126, "2.50ab"}, {kInfinity, "Inf"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToShortString(value), text);
}

}  // namespace
}  // namespace Zelmor
