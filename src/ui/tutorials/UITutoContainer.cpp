/*
 * Shows a tutorial text that a touch dismisses, once it has been up long enough to read. `Show`
 * blocks dismissal and starts `LetItBeRead`, which lifts the block after two seconds of real time.
 * From then on a finger event gets through `Hide`, which fades the group out and finally
 * deactivates the object.
 */
#include "ui/tutorials/UITutoContainer.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Input.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {
namespace {

constexpr float kReadingTime = 2;
constexpr float kFadeDuration = 1;
constexpr float kBreathScale = 0.985F;

auto TouchEvents() {
    return std::array{&Input::FingerDown(), &Input::FingerUpdate(), &Input::FingerUp()};
}

}  // namespace

void UITutoContainer::OnCreated() {
    if (!showTuto->value) Destroy(Owner());
}

void UITutoContainer::OnEnable() {
    SetText();
    EnableTouch();
}

std::string UITutoContainer::GetTutoText() {
    // The index moves on with each call, so the next enabling asks for the next text.
    return TXLocalizationManager::Translate(SUtil::Get(tutoTexts->value, tutoIndex++));
}

void UITutoContainer::SetText() {
    if (tutoTexts && !tutoTexts->value.empty()) SetText(GetTutoText());
}

void UITutoContainer::SetText(const std::string& shown) const {
    text->SetText(shown);
}

void UITutoContainer::Show() {
    Owner().SetActive(true);
    EnableTouch();
    canBeDisabled = false;
    StopAllRoutines();
    if (Owner().IsActiveInHierarchy()) StartRoutine(LetItBeRead());

    SUtil::SetAndDoScale(imageBack->Owner(), 1, kBreathScale, 0.5F)
        .Ease(Easing::InBack)
        .Loops(Tween::kEndless, Loop::Yoyo);
    // A fade left from `Hide` would otherwise go on and deactivate the object.
    Tween::Kill(canvasGroup);
    canvasGroup->alpha = 1;
}

void UITutoContainer::Hide() {
    if (!canBeDisabled) return;
    // Unsubscribed first, or the finger's further events would restart the fade.
    DisableTouch();
    Tween::Kill(canvasGroup);
    fadeAway = CanvasTween::Fade(canvasGroup, 0, kFadeDuration).OnComplete(Bind(this, &UITutoContainer::HideCallback));
}

void UITutoContainer::HideCallback() const {
    // The breathing loops endlessly, so it has to be stopped by hand.
    Tween::Kill(imageBack->Owner());
    Owner().SetActive(false);
}

void UITutoContainer::ForceHideTuto() {
    canBeDisabled = true;
    Tween::Kill(imageBack->Owner());
    // A pending `LetItBeRead` would set the alpha back to 1 and listen for touches again during
    // the fade.
    StopAllRoutines();
    Hide();
}

void UITutoContainer::OnClickedStart() {
    if (useButtonToStart->value) Show();
}

void UITutoContainer::GameHasStarted(bool /*isStarted*/) const {
    // The touch that starts the race may also have begun the fade; going on would cancel it and
    // leave the text up.
    if (fadeAway.IsActive()) return;
    Tween::Kill(canvasGroup);
    canvasGroup->alpha = 1;
}

void UITutoContainer::OnLevelCompleted(int /*level*/, bool /*isSuccess*/, int /*score*/) const {
    Tween::Kill(canvasGroup);
    HideCallback();
}

void UITutoContainer::EnableTouch() {
    // `exchange` returns the old flag, so `Hide` is subscribed once although both `OnEnable` and
    // `Show` come here.
    if (std::exchange(touchEnabled, true)) return;
    for (Input::FingerEvent* touch : TouchEvents()) touch->Add(this, &UITutoContainer::Hide);
}

void UITutoContainer::DisableTouch() {
    if (!std::exchange(touchEnabled, false)) return;
    for (Input::FingerEvent* touch : TouchEvents()) touch->RemoveAll(this);
}

Routine UITutoContainer::LetItBeRead() {
    co_await RealSeconds(kReadingTime);
    canvasGroup->alpha = 1;
    EnableTouch();
    canBeDisabled = true;
}

}  // namespace Zelmor
