/*
 * Carries out a purchase from the shop's current page. The skin is chosen and charged for at once;
 * the highlight that then hops over the candidates is only for show. Until it is collected the
 * skin waits in paidSkin, and a save collects it too, so the payment and the skin are stored
 * together. Afterwards the shop's listeners may supply an animation, which is waited for up to a
 * limit. Bundles skip all this and are paid out directly.
 */
#include "shop/ShopPurchaseHelper.h"

#include "engine/core/Time.h"
#include "framework/services/OfferAnalytics.h"
#include "framework/storage/BinaryPrefs.h"
#include "framework/touch/ScrollRectSwipe.h"
#include "framework/utilities/TXRandom.h"
#include "items/ItemManager.h"
#include "items/currencies/Currency.h"
#include "items/payments/PaymentCurrency.h"
#include "items/skins/SkinManager.h"
#include "shop/ShopView.h"
#include "shop/catalogue/Bundle.h"

namespace Zelmor {
namespace {

constexpr const char* kSource = "Shop";
constexpr int kNoPack = 0;

float InSeconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

void TrackTransaction(const std::string& source) {
    OfferAnalytics::Transaction("Skin", source, Shop::SkinCollected());
}

}  // namespace

void ShopPurchaseHelper::OnCreated() {
    shop = Shop::Instance();
    shopView = shop->shopView;
    shop->OnPurchaseRequested.Add(this, &ShopPurchaseHelper::OnPurchaseRequested);
    // Runs as part of each save, so one that falls in the middle of the highlight still includes
    // the paid skin.
    BinaryPrefs::Saving().Add(this, &ShopPurchaseHelper::CollectPaidSkin);
}

void ShopPurchaseHelper::OnPurchaseRequested(const Ref<SubCategoryData>& page, const Ref<Payment>& payment) {
    if (const auto skinPage = page.As<SubCategorySkinData>()) {
        PurchaseOrGoToNextSubCategory(skinPage->SkinsForSale(), payment);
    } else if (const auto bundlePage = page.As<SubCategoryBundleData>()) {
        PurchaseOrGoToNextSubCategory(bundlePage->BundlesForSale(), payment);
    }
}

template <class Goods>
void ShopPurchaseHelper::PurchaseOrGoToNextSubCategory(const std::vector<Ref<Goods>>& candidates,
                                                       const Ref<Payment>& payment) {
    // Nothing left here, so the view scrolls on to a page that still sells for currency. With
    // none, the largest int asks for a page beyond the last.
    if (candidates.empty()) {
        const int page = Shop::GetNextSubCategoryIndexWithCurrencyPurchasableElements();
        shopView->scrollRect->ChangePage(page < 0 ? std::numeric_limits<int>::max() : page);
    } else if (!payment || !payment->IsAvailable()) {
        Log::Info("can't buy item");
    } else {
        Purchase(candidates, payment);
    }
}

void ShopPurchaseHelper::Purchase(const SkinList& candidates, const Ref<Payment>& payment) {
    const Ref<Skin> chosen = ExtensionMethodsList::GetRandomValue(candidates);
    Charge(payment);
    LaunchRSA(candidates, chosen);
    itemCollected.Invoke(chosen->id, kNoPack, chosen->name, 1, kSource);
}

void ShopPurchaseHelper::Charge(const Ref<Payment>& payment) {
    if (const auto price = payment.As<PaymentCurrency>()) {
        // Spending is reported as a negative amount. The price is read before Purchase, because
        // that raises the number of purchases it depends on.
        itemCollected.Invoke(price->currency->id, kNoPack, price->currency->name, -ToInt(price->Price()), kSource);
        price->Purchase();
        TrackTransaction("CurrencyShop");
    } else if (payment.As<PaymentRV>()) {
        TrackTransaction("RVShop");
    }
}

void ShopPurchaseHelper::Purchase(const std::vector<Ref<Bundle>>& candidates, const Ref<Payment>& payment) {
    const Ref<Bundle> bundle = ExtensionMethodsList::GetRandomValue(candidates);
    packCollected.Invoke(bundle->id, bundle->name, kSource);
    const auto price = payment.As<PaymentCurrency>();
    if (!price) return;
    price->Purchase();
    // Walks a copy, so the loop holds even if collecting an item changes the bundle's list.
    for (const PackContent& content : std::vector(bundle->contents)) {
        const Ref<Item> item = ItemManager::Instance->GetItem(content.id);
        if (!item) continue;
        item->Collect(content.amount);
        itemCollected.Invoke(item->id, bundle->id, item->name, content.amount, kSource);
    }
}

void ShopPurchaseHelper::LaunchRSA(const SkinList& candidates, const Ref<Skin>& chosen) {
    StartTask(LaunchRSAAsync(candidates, chosen));
}

// The parameters are taken by value because the routine outlives the call that started it.
Routine ShopPurchaseHelper::LaunchRSAAsync(SkinList candidates, Ref<Skin> chosen) {
    // Set before the first wait: from here on a save can hand the skin over.
    paidSkin = chosen;
    shop->UpdatePayment();
    shopView->EnableInteractivity(false);
    try {
        co_await Highlight(DrawHops(candidates, chosen));
        CollectPaidSkin();
        shopView->SelectToggle(chosen);
        // Saved before the celebration, so that leaving during it loses nothing.
        BinaryPrefs::ForceSave();
        co_await Celebrate();
        shopView->SelectSkin(nullptr);
    } catch (const std::exception&) {
        BinaryPrefs::ForceSave();  // which collects the skin
        ReportCaughtError(typeid(*this));
    }
    // Reached after a caught error too, otherwise the shop would stay locked.
    shopView->EnableInteractivity(true);
}

// With a usual number of 10 and a coefficient of 0.2, the count falls between 8 and 12. A count of
// 9 gives 8 random hops and then the chosen skin. A single candidate has nothing to hop between
// and goes straight to the end.
SkinList ShopPurchaseHelper::DrawHops(const SkinList& candidates, const Ref<Skin>& chosen) const {
    SkinList hops;
    if (Count(candidates) > 1) {
        const auto usual = static_cast<float>(numberOfRandomIteration);
        const int count = ToInt(Random::Float((1 - coeffRandomIteration) * usual, (1 + coeffRandomIteration) * usual));
        while (Count(hops) < count - 1) {
            SkinList others = candidates;
            // Leaves out the previous one, so that each random hop visibly moves.
            if (!hops.empty()) std::erase(others, hops.back());
            hops.push_back(ExtensionMethodsList::GetRandomValue(others));
        }
    }
    hops.push_back(chosen);
    return hops;
}

Routine ShopPurchaseHelper::Highlight(SkinList hops) {
    for (int hop = 0; hop < Count(hops); ++hop) {
        shopView->SelectSkin(hops[hop]);
        // The waits grow toward the end: with a maximum of 600 and 4 hops they are 150, 200, 300
        // and 600 milliseconds.
        co_await RealSeconds(InSeconds(selectionMaxDelay / (Count(hops) - hop)));
    }
}

Routine ShopPurchaseHelper::Celebrate() {
    const double deadline = Time::UnscaledNow() + InSeconds(lastFocusDuration);
    // Started as a task of its own, so a listener's long animation cannot hold the shop beyond the
    // deadline.
    const RoutineHandle celebration = StartTask(OnSkinAcquiredInvoker());
    while (celebration.IsRunning() && Time::UnscaledNow() < deadline) co_await NextFrame();
}

Routine ShopPurchaseHelper::OnSkinAcquiredInvoker() {
    // With nobody to animate, the wait fills the same time, so the skin stays in focus.
    if (!OnSkinAcquired.HasListeners()) co_await RealSeconds(InSeconds(lastFocusDuration));
    RewardAnimation animation;
    OnSkinAcquired.Invoke(animation);
    if (!animation) co_return;
    Routine routine = std::move(*animation);
    co_await routine;
}

void ShopPurchaseHelper::CollectPaidSkin() {
    // The field is emptied as it is read, so the same skin is not passed on twice when a save and
    // the routine both come here.
    SkinManager::CollectSkin(std::exchange(paidSkin, nullptr));
}

}  // namespace Zelmor
