/*
 * Creates the cells of a page and sizes and refreshes them. The cells are made once, in
 * `Initialize`; later calls redraw those same cells and neither add nor remove any. A change in
 * which skins are enabled therefore does not alter the set of cells.
 */
#include "shop/cells/SubCategoryVisual.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Toggle.h"
#include "framework/touch/ScrollRectSwipe.h"
#include "items/AssetSearch.h"
#include "shop/catalogue/ShopData.h"
#include "shop/cells/DynamicGridLayoutGroup.h"
#include "shop/cells/SkinVisual.h"

namespace Zelmor {

void SubCategoryVisual::Initialize(const SubCategoryData& page, const SceneObject& category) {
    page.LoadPayment();
    const auto* skinPage = dynamic_cast<const SubCategorySkinData*>(&page);
    // Other kinds of page get no cells, but their payment has been restored by now.
    if (!skinPage) return;
    for (const Ref<Skin>& skin : AllWhere(skinPage->skins, std::mem_fn(&Skin::enabled))) {
        const Ref<SkinVisual> cell = Instantiate(ShopData::instance->skinVisualTemplate, {.parent = content});
        cell->Owner().name = skin->name;
        // The group sits on the category's object, so cells on different pages share it and
        // exclude one another.
        cell->Initialize(skin, category.GetComponent<ToggleGroup>());
        if (cell->starImage) cell->starImage->Owner().SetActive(false);
        skinVisuals.push_back(cell);
    }
}

void SubCategoryVisual::ResizeComponent() const {
    if (const auto canvas = Owner().GetComponentInParent<Canvas>()) {
        RectTransform::Of(Owner()).SetSize(canvas->Rectangle().Size());
    }
}

void SubCategoryVisual::ResizeContent(int line, int column, const Ref<SubCategoryData>& page,
                                      const Ref<ScrollRectSwipe>& swipeView) const {
    if (!dynamicGridLayoutGroupCanvas) return;
    DynamicGridLayoutGroupCanvas& sizer = *dynamicGridLayoutGroupCanvas;
    // Lines and columns are settled separately: a page with 0 lines and 4 columns in a shop of 2
    // by 3 gets 2 by 4.
    sizer.line = page && page->line != 0 ? page->line : line;
    sizer.column = page && page->column != 0 ? page->column : column;
    if (swipeView) sizer.containerRectTransform = swipeView->Rectangle();
    // The sizer does not watch these fields, so it has to be told to recalculate.
    sizer.DOUpdate();
}

void SubCategoryVisual::UpdateSubCategory(const SubCategoryData& page) const {
    for (const Ref<SkinVisual>& cell : skinVisuals) {
        cell->UpdateSkinVisual(cell->MySkin());
        // Must follow the refresh, which sets the interactivity again from whether the skin can be
        // worn.
        if (page.payment.As<PaymentComingSoon>()) cell->EnableInteractivity(false);
    }
}

void SubCategoryVisual::SelectSkin(const Ref<Skin>& skin) const {
    for (const Ref<SkinVisual>& cell : skinVisuals) cell->Highlight(skin && cell->id == skin->id);
}

Ref<SkinVisual> SubCategoryVisual::GetSkinVisual(const Skin& skin) const {
    return FirstWithId(skinVisuals, skin.id);
}

}  // namespace Zelmor
