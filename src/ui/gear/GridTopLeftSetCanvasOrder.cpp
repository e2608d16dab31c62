/*
 * Folds and unfolds a column of buttons by changing the vertical spacing of a grid, together with
 * the buttons' alpha and a turn of the gear. Close snaps to the folded state, while Flip animates
 * towards the opposite one. The Internal variant looks up its buttons at each use; the UI variant
 * works from its own lists, lifts its canvases while open and switches the grid off when the game
 * starts.
 */
#include "ui/gear/GridTopLeftSetCanvasOrder.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/layout/GridLayoutGroup.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "ui/gear/GridTopLeftElement.h"

namespace Zelmor {
namespace {

constexpr float kFoldDuration = 0.3F;
constexpr float kQuickSpacingDuration = 0.2F;
constexpr int kAboveEverything = 30000;

}  // namespace

void FoldingGrid::DOGridSpacing(float spacing) const {
    grid->SetSpacing({0, spacing});
}

void FoldingGrid::Close(const Buttons& buttons) {
    isOpen = false;
    floatTweener.Kill();
    DOGridSpacing(closeValue);
    for (const Ref<CanvasGroup>& button : buttons) {
        if (!button) continue;
        Tween::Kill(button);
        button->alpha = 0;
        button->interactable = button->blocksRaycasts = false;
    }
}

void FoldingGrid::Flip(const Buttons& buttons, float spacingDuration) {
    isOpen = !isOpen;
    floatTweener.Kill();
    // Starting from the present spacing lets a tap in mid-motion reverse it without a jump: caught
    // at -20, the column opens from -20 to 8.54.
    floatTweener = Tween::Value(grid->Spacing().y, isOpen ? openValue : closeValue, spacingDuration,
                                Bind(this, &FoldingGrid::DOGridSpacing));
    Tween::Kill(imageEngrenage->Owner());
    Tween::LocalRotate(imageEngrenage->Owner(), {0, 0, isOpen ? 360 : -360}, kFoldDuration, Turn::Beyond360);
    for (const Ref<CanvasGroup>& button : buttons) {
        if (!button) continue;
        Tween::Kill(button);
        CanvasTween::Fade(button, isOpen ? 1 : 0, kFoldDuration);
        // Taps count from the start of the unfolding and stop counting at the start of the
        // folding, without waiting for the fade.
        button->interactable = button->blocksRaycasts = isOpen;
    }
}

void Internal::GridTopLeftSetCanvasOrder::OnClicked() {
    Flip(FindButtons(), kFoldDuration);
}

FoldingGrid::Buttons Internal::GridTopLeftSetCanvasOrder::FindButtons() const {
    Buttons buttons;
    for (const auto& element : Owner().GetComponentsInChildren<GridTopLeftElement>()) {
        // An element without a canvas group adds a null entry, which Close and Flip skip.
        buttons.push_back(element->canvasGroup);
    }
    return buttons;
}

void UI::GridTopLeftSetCanvasOrder::OnGameManagerStarted() {
    grid->Owner().SetActive(true);
    ForceClose();
}

void UI::GridTopLeftSetCanvasOrder::OnGameHasStarted(bool isStarted) {
    if (!isStarted) return;
    ForceClose();
    grid->Owner().SetActive(false);
}

void UI::GridTopLeftSetCanvasOrder::ForceClose() {
    for (int index = 0; index < Count(canvases); ++index) {
        // Canvases earlier in the list get the higher order: with 5 children they receive 5, 4, 3
        // and so on.
        if (canvases[index]) canvases[index]->sortingOrder = Owner().ChildCount() - index;
    }
    Close(canvaGroups);
}

void UI::GridTopLeftSetCanvasOrder::OnClicked() {
    Log::Info("GRID TOP LEFT ===> ON CLICKED");
    Flip(canvaGroups, kQuickSpacingDuration);
    // This has to follow Flip, so that IsOpen already tells the new state.
    SetButtonCanvasSortingOrders(IsOpen() ? kAboveEverything : 0);
}

void UI::GridTopLeftSetCanvasOrder::SetButtonCanvasSortingOrders(int toAdd) const {
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas) canvas->sortingOrder = toAdd + Owner().ChildCount();
    }
}

}  // namespace Zelmor
