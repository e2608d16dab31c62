/*
 * Subscribes once, at the start: a purchase is only logged, while the animation handed back asks
 * the purchase to wait 1.5 seconds of real time, whatever the game's time scale.
 */
#include "shop/ShopDemoScript.h"

#include "items/skins/SkinManager.h"

namespace Zelmor {

void ShopDemoScript::StartStep() {
    SkinManager::Instance()->OnSkinPurchasedSuccessfully.Add(this, &ShopDemoScript::OnPurchaseSucceeded);
    Shop::Instance()->OnSkinAcquired.Add(this, &ShopDemoScript::OnSkinAcquired);
}

Routine ShopDemoScript::Animate() {
    constexpr float kDuration = 1.5F;
    co_await RealSeconds(kDuration);
}

void ShopDemoScript::GiveReward(const Item& item) {
    Log::Info("To implement : give reward specific for {} with id {}", item.name, item.id);
}

}  // namespace Zelmor
