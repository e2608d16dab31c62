/*
 * Shows, hides and colours three buttons that share one fading base. Subclasses paint themselves
 * in the start step from the settings, then call FadeIn and FadeOut, which change the alpha and
 * the taps together. Both fades are keyed to the canvas group and kill the one before, so the
 * latest call wins.
 */
#include "ui/buttons/FadingButtons.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/CurrentLevel.h"
#include "ui/settings/ButtonSettings.h"

namespace Zelmor {
namespace {

constexpr float kSlowFade = 0.5F;
constexpr float kQuickFade = 0.3F;

}  // namespace

void FadingButton::FadeIn(float duration) const {
    Owner().SetActive(true);
    // A fade-out still running would otherwise switch the object off at its end, after it had been
    // shown again.
    Tween::Kill(canvasGroup);
    CanvasTween::Fade(canvasGroup, 1, duration);
    SetTappable(true);
}

void FadingButton::FadeOut() const {
    Tween::Kill(canvasGroup);
    CanvasTween::Fade(canvasGroup, 0, kQuickFade).OnComplete(Bind(Owner(), &SceneObject::SetActive, false));
    SetTappable(false);
}

void FadingButton::SetTappable(bool tappable) const {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = tappable;
}

void FadingButton::Paint(Color outline, Color main) const {
    imageOutline->color = outline;
    imageMain->color = main;
}

void UIButtonNextLevel::StartStep() {
    const ButtonNextLevelSettings& colors = *ButtonNextLevelSettings::instance;
    Paint(colors.buttonNextLevelOulineColor, colors.buttonNextLevelMainColor);
    text->color = colors.buttonNextLevelTextColor;
}

void UIButtonNextLevel::Show() const {
    FadeIn(kSlowFade);
}

void UIButtonClaim::StartStep() {
    const ButtonRvClaimSettings& colors = *ButtonRvClaimSettings::instance;
    Paint(colors.buttonRvCLaimOulineColor, colors.buttonRvCLaimMainColor);
    text->color = colors.buttonRvCLaimTextColor;
    SetTappable(true);
}

void UIButtonClaim::Show() const {
    FadeIn(kQuickFade);
    // Grows from 0 to 2 in the same 0.3 seconds as the fade. This tween is keyed to the object,
    // not the canvas group, so Hide has to kill it separately.
    SUtil::SetAndDoScale(Owner(), 0, kShownScale, kQuickFade);
}

void UIButtonClaim::Hide() const {
    Tween::Kill(Owner());
    Tween::Scale(Owner(), 0, kQuickFade);
    FadeOut();
}

void UIButtonReset::OnCreated() {
    if (!useResetButton->value) Destroy(Owner());
}

void UIButtonReset::StartStep() {
    // OnCreated has already asked for the destruction of an unused button, so there is nothing to
    // paint.
    if (!useResetButton->value) return;
    const ButtonNextLevelSettings& colors = *ButtonNextLevelSettings::instance;
    Paint(colors.buttonNextLevelOulineColor, colors.buttonNextLevelMainColor);
    imageIcon->color = colors.buttonNextLevelTextColor;
}

void UIButtonReset::Show() {
    hasSteppedBack = false;
    // Starts each appearance from fully transparent, even if the last fade-out was cut short.
    canvasGroup->alpha = 0;
    FadeIn(kSlowFade);
}

void UIButtonReset::OnClicked() {
    // The exchange lets only the first click through. If the current level is 8, that click makes
    // it 7, and a second one leaves it at 7 until Show is called again.
    if (std::exchange(hasSteppedBack, true)) return;
    CurrentLevel::instance->SetCurrentLevel(CurrentLevel::Get() - 1);
    Log::Info("to do to do to do");
}

}  // namespace Zelmor
