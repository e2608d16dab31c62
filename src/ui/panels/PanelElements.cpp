/*
 * Shows, hides and resets parts of the interface. UIElement goes through overridable steps, the
 * canvas group first and the animation hook second, while the logo tweens itself away and the
 * remaining two classes remember a position or a scale.
 */
#include "ui/panels/PanelElements.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/scene/Scenes.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {

void UIElement::Show() {
    FadeIn();
    StartAnim();
}

void UIElement::FadeIn() {
    SUtil::EnableCG(canvasGroup);
}

void UIElement::Hide() {
    FadeOut();
    StopAnim();
}

void UIElement::FadeOut() {
    SUtil::DisableCG(canvasGroup);
}

void UILogo::Show(float scale) const {
    // A Hide still under way would go on shrinking the logo and switch it off at the end, so both
    // of its tweens are stopped first.
    Tween::Kill(Owner());
    Tween::Kill(canvasGroup);
    Owner().SetActive(true);
    Owner().SetLocalScale(scale);
    canvasGroup->alpha = 1;
}

void UILogo::Hide() const {
    constexpr float kDuration = 0.3F;
    Tween::Scale(Owner(), 0, kDuration);
    CanvasTween::Fade(canvasGroup, 0, kDuration).OnComplete(Bind(Owner(), &SceneObject::SetActive, false));
}

void SavePositionAwakeAndResetOnEnable::INIT() {
    // The exchange returns the old flag, so the first call stores the position and later calls
    // leave it alone.
    if (!std::exchange(isInit, true)) localPosition = Owner().LocalPosition();
}

void ResetMenuManagerElementSceneLoaded::DOAwake() {
    scale = Owner().LocalScale();
}

void ResetMenuManagerElementSceneLoaded::StartStep() {
    // Loading and unloading both lead to the reset, and repeating it gives the same scale.
    Scenes::Loaded().Add(this, &ResetMenuManagerElementSceneLoaded::Reset);
    Scenes::Unloaded().Add(this, &ResetMenuManagerElementSceneLoaded::Reset);
}

void ResetMenuManagerElementSceneLoaded::Reset() const {
    Tween::Kill(Owner());
    Owner().SetLocalScale(scale);
}

}  // namespace Zelmor
