#include "shop/buttons/RVButton.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "framework/services/OfferAnalytics.h"
#include "items/currencies/CurrencyManager.h"
#include "items/currencies/ExtensionMethodsDouble.h"
#include "items/currencies/PendingCredit.h"
#include "publisher/Publisher.h"
#include "rewards/coins/RewardManager.h"
#include "shop/ShopView.h"

namespace Zelmor {
namespace {

constexpr float kCreditDelay = 1.5F;  // about when the flying coins arrive

}  // namespace

void ShopVideoButton::UpdateInteractivity() const {
    SetInteractable(Publisher::IsRewardedVideoAvailable());
}

void ShopVideoButton::FollowVideos() {
    UpdateInteractivity();
    Publisher::RewardedVideoLoaded().RemoveAll(this);
    Publisher::RewardedVideoLoaded().Add(this, &ShopVideoButton::OnRewardedVideoLoaded);
}

void ShopVideoButton::SetInteractable(bool interactable) const {
    if (buttonPicker) buttonPicker->interactable = interactable;
}

void RVButton::StartStep() {
    Publisher::ReportRewardedVideoButtonShown(NameOf(RVType()));
}

void RVButton::UpdateValue(const Ref<Currency>& currency, double amount) {
    RVBonusCurrency = currency ? currency : CurrencyManager::Instance()->MainCurrency();
    RVBonusValue = amount;
    if (value) value->SetText("+" + ToShortString(amount));
    if (icon && RVBonusCurrency) {
        icon->sprite = RVBonusCurrency->icon;
        icon->color = RVBonusCurrency->color;
    }
    AnalyticsFacade::AttachObservable(*this);
    FollowVideos();
}

void RVButton::ShowRewardedVideo() {
    Publisher::ShowRewardedVideo(Bind(this, &RVButton::OnComplete), "ShopRVButton");
}

void RVButton::OnComplete(bool wasWatched) {
    onRVCompleted.Invoke(*this, wasWatched);
    if (wasWatched) {
        const int amount = ToInt(RVBonusValue);
        OfferAnalytics::VideoWatched("ShopCurrency");
        itemCollected.Invoke(RVBonusCurrency->id, 0, RVBonusCurrency->name, amount, "RVButton");
        PendingCredit::After(kCreditDelay, RVBonusCurrency, RVBonusValue);
        const Ref<ShopView> view = ShopView::Instance();
        RewardManager::CancelCurrentAnim();
        RewardManager::SpawnUICoins(view->CointParent, view->CoinDest, view->CointParent, {}, true, false, amount);
    }
    SetInteractable(false);
}

void RVOnlyButton::ShowRewardedVideo() {
    Publisher::ShowRewardedVideo(Bind(this, &RVOnlyButton::OnComplete), "ShopRVOnlyButton");
}

void RVOnlyButton::OnRewardedVideoLoaded(bool isReady) const {
    if (isReady) SetInteractable(true);
}

void RVOnlyButton::OnComplete(bool wasWatched) const {
    if (wasWatched) {
        OfferAnalytics::VideoWatched("RVSkin");
        Shop::Instance()->RequestPurchase();
    }
    SetInteractable(false);
}

}  // namespace Zelmor
