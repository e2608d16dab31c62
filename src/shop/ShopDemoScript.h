#pragma once

#include "shop/Shop.h"

namespace Zelmor {

/// An example of a listener to the shop: it hears of each purchase, and makes the purchase wait for an animation.
class ShopDemoScript : public Component {
public:
    void StartStep() override;

private:
    static Routine Animate();
    void OnSkinAcquired(RewardAnimation& animation) const { animation = Animate(); }
    void OnPurchaseSucceeded(const Ref<Skin>& skin) const { GiveReward(*skin); }
    static void GiveReward(const Item& item);
};

}  // namespace Zelmor
