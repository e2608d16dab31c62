#pragma once

#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Color.h"
#include "framework/settings/SOSingleton.h"
#include "shop/catalogue/SubCategoryData.h"

namespace Zelmor {

class BundleVisual;
class CategoryData;
class CategoryVisual;
class Currency;
class ScrollRectSwipe;
class SkinVisual;

/// What holds for the whole shop.
class ShopData : public SOSingleton<ShopData> {
public:
    Ref<SkinVisual> skinVisualTemplate;
    Ref<BundleVisual> bundleVisualTemplate;
    /// These four are for the authoring tools.
    SpritePtr placeholderSpriteItem;
    Color placeholderSpriteColor{0.5F, 0.5F, 0.5F, 1};
    Color itemBackgroundColor = kWhite;
    Ref<CategoryData> categoryData;
    /// The grid of a page that has none of its own.
    int line = 2;
    int column = 3;
    /// What the video button pays: the second value wherever there are A/B tests.
    Ref<Currency> RVBonusCurrency;
    double RVBonusValue = 150;
    double ABTestRVBonusValue = 0;

    void DoOnAllItems(const ItemAction& action) const;
    void Reset();
};

class CategoryColorsData : public Asset {
public:
    Color backgroundColor;
    Color slotBackgroundColor;
    Color bannerBackgroundColor;
    Color categoryBackgroundColor;
    Color topBarColor;
};

/// The shop's one category, with its three pages of skins.
class CategoryData : public SOSingleton<CategoryData> {
public:
    Ref<CategoryColorsData> colorsData;
    Ref<CategoryVisual> categoryTemplate;
    Ref<SubCategorySkinData> CurrencySubCat_;
    Ref<SubCategorySkinData> RVSubCat_;
    Ref<SubCategorySkinData> ChestRoomSubCat_;

    /// The pages that are switched on, in the order in which the shop shows them.
    std::vector<Ref<SubCategorySkinData>> subCategories() const;
    Ref<CategoryVisual> AddShopCategory(const Ref<ScrollRectSwipe>& scrollView, const Ref<SceneObject>& dotsParent);
    void DoOnAllItems(const ItemAction& action) const;
};

}  // namespace Zelmor
