/*
 * Checks that the coin counter is hidden with no coins, appears when some are added and goes after
 * a loss.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/World.h"
#include "items/currencies/Currency.h"
#include "support/JourneyTest.h"
#include "ui/coins/CoinUiParent.h"

namespace Zelmor {
namespace {

class CoinCounterTest : public JourneyTest {
protected:
    static bool IsShown() {
        const Ref<CoinUiParent> counter = World::FindFirst<CoinUiParent>();
        // Both must hold: a full alpha on a disabled canvas draws nothing.
        return counter->canvasGroup->alpha == 1 && counter->canvas->IsEnabled();
    }
};

TEST_F(CoinCounterTest, ShowsWhileThereAreCoinsAndGoesAfterALoss) {
    Launch("--level 3 --coins 0 --portions wall_2");
    Do("until ready");
    EXPECT_FALSE(IsShown());

    World::FindFirst<CoinUiParent>()->ForceAddCoin(150);
    EXPECT_EQ(CoinUiParent::coinCount()->currentAmount(), 150);
    EXPECT_TRUE(IsShown());
    // The counter was visible just before, so it is the loss that hides it.
    Do("race idle");
    EXPECT_FALSE(IsShown());
}

}  // namespace
}  // namespace Zelmor
