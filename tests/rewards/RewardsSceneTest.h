#pragma once

#include "items/currencies/Currency.h"
#include "support/JourneyTest.h"
#include "ui/coins/CoinUiParent.h"

namespace Zelmor {

/// Starts in the test scene that has a button for every reward module.
class RewardsSceneTest : public JourneyTest {
protected:
    void Open(const std::string& options = "") {
        Launch("--scene rewards " + options);
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->Execute("state")["sceneName"] == "rewards"; }, 30));
        Do("wait 1");
    }

    static int Balance() { return ToInt(CoinUiParent::coinCount()->currentAmount()); }
    bool Offers(const std::string& button) { return std::ranges::count(Buttons(), button) > 0; }
};

}  // namespace Zelmor
