/*
 * Builds one visual page for each active page of the category and keeps them in step with the
 * swipe view, the dots, the tabs and the payment display. `Initialize` comes first: it stores the
 * swipe view that the other methods use and fills the lists that are indexed by page number. After
 * that, page changes arrive through the listener added in `InitDots`. Refreshing also corrects
 * which skin is worn, since a worn skin may have stopped being wearable.
 */
#include "shop/cells/CategoryVisual.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/layout/Layout.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/touch/ScrollRectSwipe.h"
#include "items/Catalogue.h"
#include "items/skins/SkinManager.h"
#include "shop/ShopView.h"
#include "shop/cells/ShopCategoryScrolling.h"
#include "shop/cells/SkinVisual.h"
#include "shop/cells/SubCategoryVisual.h"

namespace Zelmor {
namespace {

SpritePtr DotSprite(bool isShownPage) {
    return Catalogue::LoadImage(isShownPage ? "Circle" : "Outline");
}

/// The first that is owned on this page, or else on any.
Ref<Skin> StandIn(const SubCategorySkinData& page, const CategoryData& category) {
    // The page's own skins go in front, so they win over an owned skin on an earlier page. They
    // are appended a second time with the active pages, which changes nothing, as the first match
    // is taken.
    SkinList skins = page.skins;
    for (const auto& other : category.subCategories())
        skins.insert(skins.end(), other->skins.begin(), other->skins.end());
    return FirstWhere(skins, std::mem_fn(&Skin::IsCollected));
}

// The old skin comes off before the check, so when nothing is owned no skin takes its place.
void Replace(Skin& worn, const Ref<Skin>& standIn) {
    worn.SetIsUsed(false);
    if (!standIn) return;
    SkinManager::Instance()->currentSkin = standIn;  // at launch there is no race yet to do this
    standIn->SetIsUsed(true);
}

}  // namespace

// Visuals and payments are appended in the order of `subCategories`, which makes their index the
// page number. Nothing is cleared first, so a second call would add the pages again.
void CategoryVisual::Initialize(const CategoryData& category, const Ref<SceneObject>& dotsParent,
                                const Ref<ScrollRectSwipe>& swipeView) {
    scrollRect = swipeView;
    for (const auto& page : category.subCategories()) {
        subCategoryVisuals.push_back(page->AddSubCategory(Owner()));
        payments.push_back(page->payment);
    }
    scrollRect->content = RectTransform::Of(Owner());
    UpdateToggleGroup(category);
    InitDots(dotsParent);
}

// With no pages there is nothing to listen for. A single page still listens, but gets no dots and
// no elastic scrolling; from two pages on, each gets a dot if there is a row and dots are enabled.
void CategoryVisual::InitDots(const Ref<SceneObject>& dotsParent) {
    if (dotsParent) {
        subCategoryDotZone = Instantiate(subCategoryDotTemplate, {.parent = dotsParent});
        subCategoryDotZone->SetActive(enableSubCategoryDots);
    }
    const int pages = Count(subCategoryVisuals);
    if (pages > 0) scrollRect->OnPageChanged.Add(this, &CategoryVisual::OnPageChanged);
    if (pages < 2 || !subCategoryDotZone) {
        scrollRect->isElastic = false;
    } else if (enableSubCategoryDots) {
        for (int page = 0; page < pages; ++page) InstantiateDotsImage(page);
    }
}

void CategoryVisual::InstantiateDotsImage(int page) {
    const auto dot = subCategoryDotZone->CreateChild("dot " + std::to_string(page))->AddComponent<Image>();
    // The first page counts as the shown one until a page change redraws the dots.
    dot->sprite = DotSprite(page == 0);
    dot->raycastTarget = false;
    subCategoryDotImages.push_back(dot);
}

// The listener stays registered while the category is hidden, so a hidden one must ignore the
// event. A page of -1 matches no dot, which leaves them all outlined, and it has no payment to
// look up.
void CategoryVisual::OnPageChanged(int page) const {
    if (!IsActiveAndEnabled()) return;
    for (int dot = 0; dot < Count(subCategoryDotImages); ++dot)
        subCategoryDotImages[dot]->sprite = DotSprite(dot == page);
    if (const auto tabs = ShopCategoryScrolling::Instance()) tabs->OnPageChanged(page, false);
    if (page >= 0) {
        ShopView::Instance()->DisplayPayment(payments.at(page));
        ShopView::Instance()->UpdateSubCategoryTitle();
    }
    HapticHelper::LightImpact();
}

void CategoryVisual::Show() {
    Owner().SetActive(true);
    if (subCategoryDotZone) subCategoryDotZone->SetActive(enableSubCategoryDots);
    // `Initialize` and this method both point the swipe view at their own object, so the category
    // shown last is the one that scrolls. The object is active by the time the layout is rebuilt,
    // and the forced update applies the new layout at once instead of at the next frame.
    scrollRect->content = RectTransform::Of(Owner());
    Layout::InvalidateOn(Owner());
    Canvases::ForceUpdate();
}

void CategoryVisual::Hide() {
    Owner().SetActive(false);
    if (subCategoryDotZone) subCategoryDotZone->SetActive(false);
}

// Pages are matched by index with a freshly made list, so the set of active pages must not have
// changed since `Initialize`. If it has become shorter, `at` throws.
void CategoryVisual::ResizeSubCategories(int line, int column, const CategoryData& category) const {
    const auto pages = category.subCategories();
    for (int page = 0; page < Count(subCategoryVisuals); ++page) {
        subCategoryVisuals[page]->ResizeComponent();
        subCategoryVisuals[page]->ResizeContent(line, column, pages.at(page), scrollRect);
    }
}

void CategoryVisual::UpdateCategory(const CategoryData& category) const {
    // This runs before the cells are refreshed, because they read from each skin whether it is
    // worn and would otherwise still show the one just taken off.
    UpdateToggleGroup(category);
    const auto pages = category.subCategories();
    for (int page = 0; page < Count(subCategoryVisuals); ++page) {
        subCategoryVisuals[page]->UpdateSubCategory(*pages.at(page));
    }
}

void CategoryVisual::UpdateToggleGroup(const CategoryData& category) const {
    const Ref<Shop> shop = Shop::Instance();
    bool hasWearable = false;
    for (const auto& page : category.subCategories()) {
        for (const Ref<Skin>& skin : page->skins) {
            const bool isWearable = shop->CanWear(*skin);
            if (skin->IsUsed() && !isWearable) Replace(*skin, StandIn(*page, category));
            hasWearable = hasWearable || isWearable;
        }
    }
    // As soon as one skin can be worn, the group insists on a toggle that is on. With none
    // wearable, all of them may be off.
    Owner().GetComponent<ToggleGroup>()->allowSwitchOff = !hasWearable;
}

void CategoryVisual::SelectSkin(const Ref<Skin>& skin) const {
    subCategoryVisuals.at(scrollRect->CurrentPage)->SelectSkin(skin);
    HapticHelper::LightImpact();
}

// The search covers all pages, not just the shown one, and stops at the first cell found. A
// disabled skin has no cell, so nothing happens for it.
void CategoryVisual::SelectToggle(const Ref<Skin>& skin) const {
    for (const auto& page : subCategoryVisuals) {
        if (const Ref<SkinVisual> cell = page->GetSkinVisual(*skin)) return cell->TurnOn();
    }
}

}  // namespace Zelmor
