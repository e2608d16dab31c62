/*
 * Switches a panel's object, canvas and canvas group together. Both Show overloads end in the
 * private Open, the plain one with full alpha and input on, so a subclass that overrides one
 * overload leaves the other unchanged.
 */
#include "ui/panels/UIPanelContainer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {

void UIPanelContainer::Show() {
    Open(1, true, true);
}

void UIPanelContainer::Show(float alpha, bool interactable, bool blocksRaycasts) {
    Open(alpha, interactable, blocksRaycasts);
}

void UIPanelContainer::Hide() {
    SUtil::DisableCG(canvasGroup);
    canvas->SetEnabled(false);
}

void UIPanelContainer::Open(float alpha, bool interactable, bool blocksRaycasts) const {
    gameObject->SetActive(true);
    canvas->SetEnabled(true);
    SUtil::EnableCG(canvasGroup, alpha, interactable, blocksRaycasts);
}

}  // namespace Zelmor
