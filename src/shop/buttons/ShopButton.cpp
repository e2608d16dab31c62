#include "shop/buttons/ShopButton.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/values/CurrentLevel.h"
#include "items/payments/PaymentCurrency.h"
#include "items/skins/SkinManager.h"
#include "shop/Shop.h"

namespace Zelmor {
namespace {

/// That of the last page paid in coins, provided that it or an earlier one has a skin left.
Ref<PaymentCurrency> PriceToAfford() {
    Ref<PaymentCurrency> candidate;
    for (const auto& page : CategoryData::instance->subCategories()) {
        const auto price = page->payment.As<PaymentCurrency>();
        if (price && (candidate || !page->SkinsToUnlock().empty())) candidate = price;
    }
    return candidate;
}

void TrackOpening() {
    OfferAnalytics::ModuleOpened("Shop");
    OfferAnalytics::VideoOffered("ShopRVButton");
    if (Shop::HasSkinToUnlock(typeid(PaymentRV))) OfferAnalytics::VideoOffered("ShopRVOnlyButton");
}

void PutOnFreeSkin(const Shop& shop) {
    const Ref<Skin> worn = shop.SkinInUse();
    if (!shop.FreeSkin() || shop.FreeSkin() == worn) return;
    if (worn) worn->SetIsUsed(false);
    shop.FreeSkin()->SetIsUsed(true);
    shop.UpdateShop();
}

}  // namespace

void ShopButton::OnCreated() {
    if (text && CategoryData::instance) text->SetText(CategoryData::instance->name);
}

void ShopButton::RefreshNotification() const {
    const Ref<Shop> shop = Shop::Instance();
    if (!shop || !shop->IsInitialized()) return;
    const Ref<PaymentCurrency> price = PriceToAfford();
    Notification->SetActive(price && price->IsAvailable());
}

void ShopButton::DisplayShop() const {
    if (const Ref<Shop> shop = Shop::Instance()) {
        TrackOpening();
        PutOnFreeSkin(*shop);
        shop->Show();
    }
    Notification->SetActive(false);
}

void ShopButton::ShowButton() const {
    SetShown(!ABTestHandler::instance->NO_SHOP && !gameHasStarted->value && currentLevel->currentLevel() > 1);
}

void ShopButton::SetShown(bool isShown) const {
    canvas->SetEnabled(isShown);
    graphicRaycaster->SetEnabled(isShown);
}

void ButtonMetasVisibilityHandler::OnCreated() {
    SetButtonsActive(false);
    OnABTestInitialized();
}

void ButtonMetasVisibilityHandler::OnABTestInitialized() {
    if (!*ABTestHandlerInterface::isInit || std::exchange(isInit, true)) return;
    SetButtonsActive(false);
    SetButtonsActive(true);
    SetEnabled(false);
}

void ButtonMetasVisibilityHandler::SetButtonsActive(bool active) const {
    for (const Ref<Component>& button : {shopButton, buttonWOF, freeChestButton}) {
        if (button) button->Owner().SetActive(active);
    }
}

void SkinCheatButton::OnUnlockAllSkinsClicked() const {
    SkinManager::Instance()->CollectAllSkins();
}

void SkinCheatButton::OnLockAllSkinsClicked() const {
    Shop::Instance()->UnBuyEverySkins(true);
}

}  // namespace Zelmor
