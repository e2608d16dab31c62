#include "shop/ShopView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/touch/ScrollRectSwipe.h"
#include "items/AssetSearch.h"
#include "items/payments/PaymentCurrency.h"
#include "items/payments/PaymentPicker.h"
#include "shop/buttons/GameplaySkinsBanner.h"
#include "shop/buttons/RVButton.h"
#include "shop/buttons/SoldOutSign.h"
#include "shop/cells/CategoryVisual.h"

namespace Zelmor {
namespace {

/// A preview that replaces another starts this far into its growth.
constexpr float kReplacementHeadStart = 0.8F;

Ref<Text> LabelUnder(const Ref<SceneObject>& object) {
    return object ? object->GetComponentInChildren<Text>(Search::IncludeInactive) : nullptr;
}

void Tint(const std::vector<Ref<Image>>& images, Color color) {
    for (const Ref<Image>& image : images) {
        if (image) image->color = color;
    }
}

int PageInUse(const CategoryData& category) {
    const auto pages = category.subCategories();
    for (int index = 0; index < Count(pages); ++index) {
        if (FirstWhere(pages[index]->skins, std::mem_fn(&Skin::IsUsed))) return index;
    }
    return 0;
}

}  // namespace

void ShopView::Init() {
    MetaScopeView::Init();
    canvas = Owner().GetComponentInParent<Canvas>();
    Instance();  // found now, while it is active, it is found while it is switched off too
    OnShow.Add(this, &ShopView::OnShown);
    OnHide.Add(this, &ShopView::OnHidden);
    OnTransitionFinished.Add(this, &ShopView::SwitchCanvasOffIfHidden);
    Shop::Instance()->OnSkinAcquired.Add(this, &ShopView::OnSkinAquired);
}

void ShopView::OnShown() {
    shopCamera->Owner().SetActive(true);
    canvas->Owner().SetActive(true);
    StartPop(true);
}

void ShopView::Hide() {
    MetaScopeView::Hide();
    if (!std::exchange(wasEverHidden, true)) SwitchCanvasOffIfHidden();
}

void ShopView::OnHidden() {
    shopCamera->Owner().SetActive(false);
    StartPop(false);
    OnShopClosed->Raise();
}

void ShopView::SwitchCanvasOffIfHidden() const {
    if (!IsVisible()) canvas->Owner().SetActive(false);
}

void ShopView::OnSkinAquired(RewardAnimation& animation) const {
    HapticHelper::Failure();
    confetti->Restart();
    animation.reset();
}

void ShopView::CreateVisualShop(const Ref<ShopData>& shopData) {
    categories.clear();
    chestRoomText = LabelUnder(chestRoomArea);
    comingSoonText = LabelUnder(comingSoonArea);
    titleText = LabelUnder(header);
    if (!shopData) return;

    if (rvOnlyButton) rvOnlyButton->UpdateValue();
    if (rvButton) {
        rvButton->UpdateValue(shopData->RVBonusCurrency,
                              ABTestHandler::instance ? shopData->ABTestRVBonusValue : shopData->RVBonusValue);
    }
    if (paymentPicker) paymentPicker->buttonPicker->onClick.Add(this, &ShopView::RequestPurchase);
    if (!scrollRect || !CategoryData::instance) return;
    categories.push_back(CategoryData::instance->AddShopCategory(scrollRect, subCategoryDotZoneParent));
    ResizeSubCategories();
}

void ShopView::ResizeSubCategories() const {
    for (const auto& category : categories) {
        category->ResizeSubCategories(ShopData::instance->line, ShopData::instance->column, *CategoryData::instance);
    }
}

void ShopView::UpdateShopView(const Ref<ShopData>& shopData) const {
    if (!shopData) return;
    for (const auto& category : categories) category->UpdateCategory(*CategoryData::instance);
}

void ShopView::ShowCategory(const Ref<CategoryData>& category) {
    if (categories.empty() || !category) return;
    const bool wasVisible = IsVisible();
    if (!wasVisible) Show();
    canvas->FitToScreen();  // the window may have changed shape since the last time
    ResizeSubCategories();
    for (const auto& visual : categories) visual->Owner().name == category->name ? visual->Show() : visual->Hide();
    if (wasVisible) UpdateSkinPreview(Shop::Instance()->SkinInUse(category));
    UpdateCategoryColorsData(*category);
    scrollRect->ChangePage(PageInUse(*category), true);
}

void ShopView::UpdateCategoryColorsData(const CategoryData& category) const {
    if (!category.colorsData) return;
    const CategoryColorsData& colors = *category.colorsData;
    Tint({backgroundImage}, colors.backgroundColor);
    Tint({bannerBackgroundImage}, colors.bannerBackgroundColor);
    Tint({categoryBackgroundImage}, colors.categoryBackgroundColor);
    Tint({topBarImage}, colors.topBarColor);
    Tint(lineImages, colors.slotBackgroundColor);
    Tint(categoryButtonImages, colors.topBarColor);
}

void ShopView::UpdateSkinPreview(const Ref<Skin>& skin) {
    const float headStart = previewInstance ? kReplacementHeadStart : 0;
    Destroy(std::exchange(previewInstance, nullptr));
    const bool is3D = skin && skin->previewTemplate() && previewPlaceholder3D;
    if (previewPlaceholder3D) previewPlaceholder3D->SetActive(is3D);
    if (preview2D) preview2D->Owner().SetActive(skin && !is3D);
    if (!skin) return;

    gameplaySkinsBanner->Display(false);
    if (is3D) {
        previewInstance = Instantiate(skin->previewTemplate(), {.parent = previewPlaceholder3D});
        previewInstanceLocalScale = static_cast<float>(skin->scaleInShopPreview);
        previewInstance->SetLocalPosition(kUp * kPreviewFloor);
        previewInstance->SetLocalScale(headStart * previewInstanceLocalScale);
        StartPop(true, headStart);
    } else if (preview2D) {
        preview2D->sprite = skin->icon;
        preview2D->color = kWhite;
    }
}

void ShopView::StartPop(bool show, float headStart) {
    pop.Stop();
    if (!previewInstance || !IsActiveAndEnabled()) return;
    pop = StartRoutine(show ? PopPreview(Vector3(previewInstanceLocalScale), m_FadeInDuration, headStart)
                            : PopPreview(kZero, m_FadeOutDuration, headStart));
}

Routine ShopView::PopPreview(Vector3 newScale, float duration, float headStart) {
    const Vector3 start = previewInstance->LocalScale();
    for (float elapsed = headStart * duration; elapsed < duration && previewInstance; elapsed += Time::Delta()) {
        const float progress = elapsed / duration;
        previewInstance->SetLocalScale(Lerp(start, newScale, progress * progress));
        co_await NextFrame();
    }
    if (previewInstance) previewInstance->SetLocalScale(newScale);
}

void ShopView::DisplayPayment(const Ref<Payment>& shown) {
    if (!shown) return;
    payment = shown;
    const Ref<SubCategoryData> page = Shop::Instance()->GetCurrentSubCategoryData();
    for (const Ref<SoldOutSign>& sign : soldOutSigns) sign->Display(page && page->IsSoldOut());
    if (const auto price = shown.As<PaymentCurrency>()) {
        ShowOnly(paymentArea);
        if (paymentPicker) paymentPicker->Display(price);
        if (rvButton) rvButton->UpdateInteractivity();
    } else if (const auto chestRoom = shown.As<PaymentChestRoom>()) {
        ShowOnly(chestRoomArea);
        if (chestRoomText) chestRoomText->SetText(chestRoom->message);
    } else if (const auto comingSoon = shown.As<PaymentComingSoon>()) {
        ShowOnly(comingSoonArea);
        if (comingSoonText) comingSoonText->SetText(comingSoon->message);
    } else if (shown.As<PaymentRV>()) {
        ShowOnly(RVArea);
        if (rvOnlyButton) rvOnlyButton->UpdateInteractivity();
    }
}

void ShopView::ShowOnly(const Ref<SceneObject>& area) const {
    for (const Ref<SceneObject>& each : {paymentArea, chestRoomArea, comingSoonArea, RVArea}) {
        if (each) each->SetActive(each == area);
    }
}

void ShopView::UpdateSubCategoryTitle() const {
    const Ref<SubCategoryData> page = Shop::Instance()->GetCurrentSubCategoryData();
    if (titleText && page) titleText->SetText(TXLocalizationManager::Translate(ToUpperCase(page->title)));
}

int ShopView::GetCurrentCategoryIndex() const {
    const auto shown = std::ranges::find_if(categories, [](const auto& each) { return each->IsActiveAndEnabled(); });
    return shown == categories.end() ? -1 : static_cast<int>(shown - categories.begin());
}

int ShopView::GetCurrentSubCategoryIndex() const {
    return scrollRect->CurrentPage;
}

Ref<CategoryVisual> ShopView::CurrentCategory() const {
    const int index = GetCurrentCategoryIndex();
    return index < 0 ? nullptr : categories[index];
}

void ShopView::EnableInteractivity(bool enable) const {
    m_Group->interactable = enable;
    scrollRect->m_Interactable = enable;
}

void ShopView::SelectSkin(const Ref<Skin>& skin) const {
    CurrentCategory()->SelectSkin(skin);
}

void ShopView::SelectToggle(const Ref<Skin>& skin) const {
    CurrentCategory()->SelectToggle(skin);
}

}  // namespace Zelmor
