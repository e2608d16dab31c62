#pragma once

#include "framework/meta_analytics/AnalyticsBehaviour.h"
#include "shop/Shop.h"

namespace Zelmor {

/// Carries out the shop's purchases. The player never picks the skin: a highlight hops over the page, ever more slowly,
/// and stops on a random one.
class ShopPurchaseHelper : public AnalyticsSingletonBehaviour<ShopPurchaseHelper>, public IMetaCollectorAnalytics {
public:
    /// About how many hops the highlight makes, and by what share that varies.
    int numberOfRandomIteration = 25;
    float coeffRandomIteration = 0.1F;
    /// In milliseconds: the rest on the last cell, and the longest wait for the celebration.
    int selectionMaxDelay = 1500;
    int lastFocusDuration = 2000;

    RewardAnimationEvent OnSkinAcquired;

    void OnCreated() override;
    void QuitStep() override { CollectPaidSkin(); }
    void OnPurchaseRequested(const Ref<SubCategoryData>& page, const Ref<Payment>& payment);

private:
    template <class Goods>
    void PurchaseOrGoToNextSubCategory(const std::vector<Ref<Goods>>& candidates, const Ref<Payment>& payment);
    void Purchase(const SkinList& candidates, const Ref<Payment>& payment);
    void Purchase(const std::vector<Ref<Bundle>>& candidates, const Ref<Payment>& payment);
    void Charge(const Ref<Payment>& payment);

    void LaunchRSA(const SkinList& candidates, const Ref<Skin>& chosen);
    Routine LaunchRSAAsync(SkinList candidates, Ref<Skin> chosen);
    SkinList DrawHops(const SkinList& candidates, const Ref<Skin>& chosen) const;
    Routine Highlight(SkinList hops);
    Routine Celebrate();
    Routine OnSkinAcquiredInvoker();
    void CollectPaidSkin();

    Ref<Shop> shop;
    Ref<ShopView> shopView;
    /// Paid for and not handed over yet. A focus loss or a quit hands it over before the store is written.
    Ref<Skin> paidSkin;
};

}  // namespace Zelmor
