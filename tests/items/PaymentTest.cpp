/*
 * Checks a price in a currency together with the button that sells at that price. The fixture
 * links the three: the button holds the price and the price holds the currency. Each test sets a
 * cost, a multiplier or a balance, refreshes the button by a frame or by Display, and then looks
 * at the text, the button's state and the number of purchases.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Resources.h"
#include "items/currencies/Currency.h"
#include "items/payments/PaymentCurrency.h"
#include "items/payments/PaymentPicker.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class PaymentTest : public EngineTest {
protected:
    PaymentTest() {
        coins->id = 1;
        price->id = "5b1c7e0a-0000-4d29-9a57-c0e1d8b2f601";
        price->currency = coins;
        price->cost = 150;
    }

    Ref<Currency> coins = Resources::Create<Currency>("Data/Coins");
    Ref<PaymentCurrency> price = Resources::Create<PaymentCurrency>("Data/Price");
    // It must stay below `price`, which its callback reads, because members are built in the order
    // they are declared. The constructor's body, which sets the cost, runs after all of them.
    Ref<PaymentButton> button = Spawn<PaymentButton>([this](PaymentButton& made) {
        made.payment = price;
        made.paymentValue = made.Owner().CreateChild("Value")->AddComponent<Text>();
        made.buttonPicker = made.Owner().AddComponent<Button>();
    });
};

TEST_F(PaymentTest, EachPurchaseRaisesThePriceByTheSameStep) {
    struct Case {
        float multiplier;
        std::vector<float> prices;
    };
    // The step is a share of the first cost, 150 * 0.5 = 75, and does not compound: the third
    // price is 300, not 337.5. A multiplier of 1 gives no step.
    for (const Case& each : {Case{1.5F, {150, 225, 300}}, Case{1, {150, 150, 150}}}) {
        price->costMultiplier = each.multiplier;
        for (int bought = 0; bought < 3; ++bought) EXPECT_EQ(price->GetPrice(bought), each.prices[bought]);
    }
}

TEST_F(PaymentTest, APriceAHairAboveAWholeNumberCostsThatNumber) {
    price->costMultiplier = 1.1F;
    // 150 + 3 * 15 is 195, but 1.1F lies slightly above 1.1 and so does the price. The assertion
    // below makes sure that this case is really met.
    price->SetNumberOfPurchaseDone(3);
    ASSERT_GT(price->Price(), 195);
    coins->SetValue(194);
    RunFrames(1);
    EXPECT_FALSE(button->buttonPicker->interactable);
    EXPECT_EQ(button->paymentValue->GetText(), "195");

    coins->SetValue(195);
    // Brings the button up to date with the new balance without running a frame.
    button->Display();
    EXPECT_TRUE(button->buttonPicker->interactable);
    button->Purchase();
    EXPECT_EQ(coins->currentAmount(), 0);
    EXPECT_EQ(price->NumberOfPurchaseDone(), 4);
    // The purchase refreshes the button by itself, as nothing calls Display in between.
    EXPECT_FALSE(button->buttonPicker->interactable);
}

TEST_F(PaymentTest, AButtonThatCannotPayCountsNothing) {
    coins->SetValue(149);
    bool refused = false;
    coins->OnCurrencyRemovedFailed.Add([&](auto) { refused = true; });
    button->Purchase();
    EXPECT_EQ(coins->currentAmount(), 149);
    EXPECT_EQ(price->NumberOfPurchaseDone(), 0);
    // The button checks the balance before it asks the currency for anything, so the currency has
    // nothing to refuse.
    EXPECT_FALSE(refused);
}

TEST_F(PaymentTest, AFreePriceSaysSoAndIsAlwaysAvailable) {
    price->cost = 0;
    button->Display();
    EXPECT_EQ(button->paymentValue->GetText(), "FREE");
    // The test puts no coins in, so a free price must not depend on the balance.
    EXPECT_TRUE(price->IsAvailable());
}

}  // namespace
}  // namespace Zelmor
