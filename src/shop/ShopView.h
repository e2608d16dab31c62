#pragma once

#include "framework/events/TXGameEvent.h"
#include "framework/meta_analytics/AnalyticsBehaviour.h"
#include "shop/Shop.h"

namespace Zelmor {

class Camera;
class Canvas;
class GameplaySkinsBanner;
class Image;
class ParticleSystem;
class PaymentPicker;
class RVButton;
class RVOnlyButton;
class SoldOutSign;
class Text;

/// The shop's screen: the pages of skins, the way to pay for the page that is shown, and a preview of the skin in use.
/// It switches its canvas off while it is hidden.
class ShopView : public MetaScopeView<ShopView> {
public:
    Ref<ScrollRectSwipe> scrollRect;
    Ref<SceneObject> subCategoryDotZoneParent;
    /// Holds the page's title.
    Ref<SceneObject> header;

    /// One of these four shows at a time. Any of them, and of the buttons, may be missing.
    Ref<SceneObject> paymentArea;
    Ref<SceneObject> chestRoomArea;
    Ref<SceneObject> comingSoonArea;
    Ref<SceneObject> RVArea;
    Ref<PaymentPicker> paymentPicker;
    Ref<RVButton> rvButton;
    Ref<RVOnlyButton> rvOnlyButton;
    /// They take the place of the buttons above on a page that has nothing left.
    std::vector<Ref<SoldOutSign>> soldOutSigns;

    Ref<Camera> shopCamera;
    Ref<SceneObject> previewPlaceholder3D;
    /// For a skin without a model.
    Ref<Image> preview2D;
    Ref<GameplaySkinsBanner> gameplaySkinsBanner;
    Ref<ParticleSystem> confetti;
    /// Where the coins of a video bonus fly to, and from.
    Ref<SceneObject> CoinDest;
    Ref<SceneObject> CointParent;
    Ref<TXGameEvent> OnShopClosed;

    /// These take the category's colours.
    Ref<Image> backgroundImage;
    Ref<Image> categoryBackgroundImage;
    Ref<Image> bannerBackgroundImage;
    Ref<Image> topBarImage;
    std::vector<Ref<Image>> categoryButtonImages;
    std::vector<Ref<Image>> lineImages;

    /// Where a preview's feet are, below the placeholder.
    static constexpr float kPreviewFloor = -1.35F;

    void Init() override;
    /// The first one switches the canvas off at once, but only once the closing is reported.
    void Hide() override;
    std::string ModuleName() const override { return "Shop"; }

    void CreateVisualShop(const Ref<ShopData>& shopData);
    void UpdateShopView(const Ref<ShopData>& shopData) const;
    /// Opens the screen at the page of the skin in use.
    void ShowCategory(const Ref<CategoryData>& category);
    void UpdateSkinPreview(const Ref<Skin>& skin);
    void DisplayPayment(const Ref<Payment>& shown);
    void UpdatePayment() { DisplayPayment(payment); }
    void UpdateSubCategoryTitle() const;

    /// -1 when none is shown.
    int GetCurrentCategoryIndex() const;
    int GetCurrentSubCategoryIndex() const;

    void RequestPurchase() const { Shop::Instance()->RequestPurchase(); }
    void EnableInteractivity(bool enable) const;
    /// Highlights the skin's cell, or none.
    void SelectSkin(const Ref<Skin>& skin) const;
    /// Puts the skin on, as a tap on its cell would.
    void SelectToggle(const Ref<Skin>& skin) const;

private:
    void OnShown();
    void OnHidden();
    void SwitchCanvasOffIfHidden() const;
    void OnSkinAquired(RewardAnimation& animation) const;

    Ref<CategoryVisual> CurrentCategory() const;
    void ResizeSubCategories() const;
    void UpdateCategoryColorsData(const CategoryData& category) const;
    void ShowOnly(const Ref<SceneObject>& area) const;
    void StartPop(bool show, float headStart = 0);
    Routine PopPreview(Vector3 newScale, float duration, float headStart);

    std::vector<Ref<CategoryVisual>> categories;
    Ref<Text> chestRoomText;
    Ref<Text> comingSoonText;
    Ref<Text> titleText;
    Ref<Canvas> canvas;
    Ref<Payment> payment;
    Ref<SceneObject> previewInstance;
    float previewInstanceLocalScale = 1;
    RoutineHandle pop;
    bool wasEverHidden = false;
};

}  // namespace Zelmor
