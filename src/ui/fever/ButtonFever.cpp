/*
 * Offers a button that starts the fever on a tap: Setup colours it from the settings, Activate
 * fades it in with a callback on its trigger buttons, and Desactivate takes that callback away
 * again. Touch and visibility go through one canvas group, which ignores its parent groups only
 * while the button is on offer. The endless turn of the rays outlives Desactivate, so OnDisable or
 * the next Activate has to kill it.
 */
#include "ui/fever/ButtonFever.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "framework/utilities/SUtil.h"
#include "ui/settings/FeverSettings.h"

namespace Zelmor {
namespace {

constexpr float kAppearDuration = 1;
constexpr float kRaysTurn = 5;  // seconds a turn

}  // namespace

void ButtonFever::StartStep() {
    SUtil::DisableCG(feverButtonCanvasGroup);
    feverButtonCanvasGroup->ignoreParentGroups = false;
}

void ButtonFever::OnDisable() {
    Tween::Kill(rayonFadeBack);
}

void ButtonFever::Setup(const FeverSettings& feverSettings) const {
    if (!feverSettings.triggerFeverWithButton) return;
    imageBorder->color = feverSettings.feverButtonBorderColor;
    imageBack->color = feverSettings.feverButtonBackColor;
    imageRayon->color = feverSettings.feverButtonRayonColor;
    iconFever->sprite = feverSettings.feverIcon;
    iconFever->color = feverSettings.feverButtonIconColor;
}

void ButtonFever::Activate(Action callback) const {
    feverButtonCanvasGroup->Owner().SetActive(true);
    feverButtonCanvasGroup->alpha = 0;
    CanvasTween::Fade(feverButtonCanvasGroup, 1, kAppearDuration);
    feverButtonCanvasGroup->interactable = true;
    feverButtonCanvasGroup->blocksRaycasts = true;
    feverButtonCanvasGroup->ignoreParentGroups = true;  // stays seen while the gauge fades away
    // Clearing first keeps repeated activations from stacking callbacks, which would make one tap
    // run several of them.
    for (const auto& button : triggerButtons) {
        button->onClick.Clear();
        button->onClick.Add(callback);
    }
    Tween::Kill(rayonFadeBack);
    rayonFadeBack->SetLocalEulerAngles({});
    // Linear easing and incremental loops let one turn run into the next without a jump or a
    // slowdown.
    Tween::LocalRotate(rayonFadeBack, {0, 0, 360}, kRaysTurn, Turn::Beyond360)
        .Relative()
        .Ease(Easing::Linear)
        .Loops(Tween::kEndless, Loop::Incremental);
    // Raised one unit, then moved to local height 0, the image slides into place during the fade.
    imageParent->SetPosition(imageParent->Position() + Vector3{0, 1, 0});
    Tween::LocalMove(imageParent, Axis::Y, 0, kAppearDuration);
}

void ButtonFever::Desactivate() const {
    for (const auto& button : triggerButtons) button->onClick.Clear();
    feverButtonCanvasGroup->alpha = 0;
    feverButtonCanvasGroup->interactable = false;
    feverButtonCanvasGroup->blocksRaycasts = false;
    feverButtonCanvasGroup->ignoreParentGroups = false;
}

}  // namespace Zelmor
