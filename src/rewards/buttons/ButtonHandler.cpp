/*
 * Passes pointer input on as events only while the button can be used, so listeners need no check
 * of their own. The flag is read afresh on each call, so locking the button takes effect at once.
 */
#include "rewards/buttons/ButtonHandler.h"

#include "engine/canvas/controls/Button.h"
#include "engine/core/Log.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/time/Delay.h"

namespace Zelmor {

void ButtonHandler::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) OnClicked.Invoke();
}

void ButtonHandler::OnPointerDown(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    OnDown.Invoke();
    HapticHelper::MediumImpact();
}

void ButtonHandler::OnPointerUp(const PointerEvent& /*event*/) {
    if (IsInteractable()) OnUp.Invoke();
}

bool ButtonHandler::IsInteractable() const {
    // A missing button counts as not interactable, so no event goes out.
    return button && button->IsInteractable();
}

void ButtonDelayed::OnEnable() {
    // A delay of zero or less means no countdown at all.
    if (delay && delay->delay > 0) delay->StartCountdown();
}

void ButtonDelayed::OnDisable() {
    if (delay) delay->ResetCountdown();
}

void ButtonStandardDemo::OnEnable() {
    if (buttonStandard) buttonStandard->OnClicked.Add(this, &ButtonStandardDemo::OnButtonClick);
}

void ButtonStandardDemo::OnDisable() {
    if (buttonStandard) buttonStandard->OnClicked.RemoveAll(this);
}

void ButtonStandardDemo::OnButtonClick() const {
    Log::Info("Button Standard has been pressed");
}

}  // namespace Zelmor
