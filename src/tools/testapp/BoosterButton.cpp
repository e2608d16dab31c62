/*
 * Shows a button with an endless pulse and hides it at once or by shrinking. The slow way finishes
 * by calling HideButton again as a fast one, so switching off and the optional destruction of the
 * canvas are written once.
 */
#include "tools/testapp/BoosterButton.h"

#include "engine/canvas/Canvas.h"
#include "framework/utilities/SUtil.h"
#include "race/effects/TimedFXPoolObject.h"

namespace Zelmor {
namespace {

constexpr float kPulseScale = 1.25F;
constexpr float kBeat = 0.25F;  // seconds

}  // namespace

void BoosterButton::ShowButton() const {
    objectToHide->SetActive(true);
    SUtil::SetAndDoScale(*objectToHide, 1, kPulseScale, kBeat).Loops(Tween::kEndless, Loop::Yoyo);
}

void BoosterButton::HideButton(bool fast, bool desactivate) {
    // The pulse does not end by itself and would go on changing the scale against the shrinking.
    Tween::Kill(objectToHide);
    if (fast) {
        objectToHide->SetActive(false);
        if (desactivate) Deactivate();
    } else {
        Tween::Scale(objectToHide, 0, kBeat)
            .Ease(Easing::InQuad)
            .OnComplete(Bind(this, &BoosterButton::HideButton, true, desactivate));
    }
}

void BoosterButton::Deactivate() const {
    Destroy(canvas->Owner());
}

void BoosterButton::HideFX() const {
    if (boosterAtStartFX && boosterAtStartFX->HasPool()) boosterAtStartFX->DespawnAll();
}

void BoosterButton::OnDisable() {
    if (objectToHide) Tween::Kill(objectToHide);
}

}  // namespace Zelmor
