/*
 * Shows a button at full alpha at once, and hides it with a fade that ends in the overridable
 * OnHideCompleted.
 */
#include "ui/buttons/UIButtonAbstract.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

void UIButtonAbstract::Show() {
    // Stops a fade still under way, whose completion would switch the object off after this call.
    Tween::Kill(canvasGroup);
    canvasGroup->alpha = 1;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
}

void UIButtonAbstract::Hide() {
    Tween::Kill(canvasGroup);
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    CanvasTween::Fade(canvasGroup, 0, 0.3F).OnComplete(Bind(this, &UIButtonAbstract::OnHideCompleted));
}

void UIButtonAbstract::OnHideCompleted() {
    Owner().SetActive(false);
}

}  // namespace Zelmor
