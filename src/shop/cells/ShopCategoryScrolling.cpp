/*
 * Keeps the tab marker, the arrows and the label colours in line with the page shown, and sets up
 * the tabs' titles at the start. A click on a tab or arrow just asks the swipe view for another
 * page; the marker moves when the page change is reported back to `OnPageChanged`.
 */
#include "shop/cells/ShopCategoryScrolling.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/touch/ScrollRectSwipe.h"
#include "shop/ShopView.h"

namespace Zelmor {

void ShopCategoryScrolling::OnPageChanged(int page, bool instant) {
    constexpr float kSlideDuration = 0.2F;
    // Hidden tabs leave the list for good, so that the last entry is a visible tab and the right
    // arrow stops there.
    std::erase_if(CategoryPositions, [](const Ref<SceneObject>& tab) { return !tab->IsActiveInHierarchy(); });
    // A slide still running would go on pulling the marker towards the earlier tab.
    _moveTween.Kill();
    _currentIndex = page;
    const int lastTab = Count(CategoryPositions) - 1;
    // With two tabs left, page 2 is held to tab 1 and the right arrow goes dead. A negative page,
    // or no tabs, ends the call below.
    const int tab = std::min(page, lastTab);
    if (tab < 0) return;

    const Vector3 place = CategoryPositions[tab]->Position();
    if (instant) {
        CategorySelection->SetPosition(place);
    } else {
        _moveTween = Tween::Move(CategorySelection, place, kSlideDuration);
    }
    RightButton->interactable = tab < lastTab;
    LeftButton->interactable = tab != 0;
    for (int index = 0; index < Count(CategoryTexts); ++index) {
        CategoryTexts[index]->color = index == tab ? kWhite : InactiveTextColor;
    }
}

void ShopCategoryScrolling::OnCategoryClicked(int index) const {
    ShopView::Instance()->scrollRect->ChangePage(index);
}

void SubCategoryDotsZone::StartStep() {
    constexpr int kChestRoomTab = 2;
    const auto pages = CategoryData::instance->subCategories();
    const bool hasChoice = Count(pages) > 1;
    canvasGroup->alpha = hasChoice ? 1 : 0;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = hasChoice;
    for (int tab = 0; hasChoice && tab <= kChestRoomTab; ++tab) {
        Text& label = *textButtonCategories.at(tab);
        if (tab < Count(pages)) {
            label.SetText(TXLocalizationManager::Translate(pages[tab]->title));
        } else {
            label.Owner().Parent()->SetActive(false);
        }
    }
    const Ref<ABTestHandler> flags = ABTestHandler::instance;
    const bool hasPrizes = flags && (flags->PROGRESSION_SKIN_END() || flags->CHEST_ROOM());
    // Runs after the loop because the flags have the last word on the third tab; without a flag
    // handler it is hidden. The lookup is made in every case, so there must be three labels.
    textButtonCategories.at(kChestRoomTab)->Owner().Parent()->SetActive(hasPrizes);
}

}  // namespace Zelmor
