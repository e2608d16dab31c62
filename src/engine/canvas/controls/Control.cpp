/*
 * Tracks whether a control is held and tints its subtree to match. A press counts only if the
 * control is interactable at that moment.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/CanvasContext.h"
#include "engine/canvas/CanvasGroup.h"

namespace Zelmor {

bool Control::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(Owner());
}

void Control::PassDown(CanvasContext& context) const {
    if (!IsEnabled()) return;
    // Tested first, so a control that is switched off while held shows the disabled tint.
    if (!interactable) {
        context.tint = context.tint * disabledTint;
    } else if (isPressed) {
        context.tint = context.tint * pressedTint;
    }
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    isPressed = IsInteractable();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    isPressed = false;
}

}  // namespace Zelmor
