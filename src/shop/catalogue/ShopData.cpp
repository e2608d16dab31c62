#include "shop/catalogue/ShopData.h"

#include "framework/touch/ScrollRectSwipe.h"
#include "items/AssetSearch.h"
#include "items/currencies/CurrencyManager.h"
#include "shop/cells/CategoryVisual.h"

namespace Zelmor {

void ShopData::DoOnAllItems(const ItemAction& action) const {
    if (CategoryData::instance) CategoryData::instance->DoOnAllItems(action);
}

void ShopData::Reset() {
    const ShopData defaults{};
    skinVisualTemplate = nullptr;
    bundleVisualTemplate = nullptr;
    placeholderSpriteItem = nullptr;
    placeholderSpriteColor = defaults.placeholderSpriteColor;
    itemBackgroundColor = defaults.itemBackgroundColor;
    categoryData = nullptr;
    line = defaults.line;
    column = defaults.column;
    RVBonusValue = defaults.RVBonusValue;
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    RVBonusCurrency = currencies ? currencies->MainCurrency() : nullptr;
}

std::vector<Ref<SubCategorySkinData>> CategoryData::subCategories() const {
    return AllWhere(std::vector{CurrencySubCat_, RVSubCat_, ChestRoomSubCat_},
                    std::mem_fn(&SubCategorySkinData::isActive));
}

Ref<CategoryVisual> CategoryData::AddShopCategory(const Ref<ScrollRectSwipe>& scrollView,
                                                  const Ref<SceneObject>& dotsParent) {
    Ref<CategoryVisual> visual = Instantiate(categoryTemplate, {.parent = scrollView->Owner()});
    visual->Owner().name = name;
    visual->Initialize(*this, dotsParent, scrollView);
    return visual;
}

void CategoryData::DoOnAllItems(const ItemAction& action) const {
    if (!action) return;
    for (const auto& page : subCategories()) page->DoOnAllItems(action);
}

}  // namespace Zelmor
