/*
 * Runs one full-screen cover by setting its colour, alpha and touch blocking, then fading the
 * alpha. Each fade or flash starts through Cover, and a fade out ends in Uncover, which turns the
 * cover off before calling back. The static fades and flashes work on `instance`, so OnCreated has
 * to run before them.
 */
#include "framework/flow/FadeManager.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {
namespace {

constexpr float kFlashAlpha = 0.5F;
constexpr float kFlashDuration = 0.3F;

Tween FadeTo(const Ref<CanvasGroup>& cover, float alpha, float duration) {
    return CanvasTween::Fade(cover, alpha, duration).Ease(Easing::Linear).Unscaled();
}

}  // namespace

void FadeManager::OnCreated() {
    instance = this;
    Owner().KeepAcrossLoads();
    // The first cover takes the colour that colorIn holds at creation, so this must come before
    // both colours are reset to black.
    Cover(colorIn->value, 1, true);
    colorOut->value = kBlack;
    colorIn->value = kBlack;
}

void FadeManager::DOFadeIn(Action onCompleted) {
    if (instance->durationIn->value <= 0) return instance->Uncover(onCompleted);
    ForcedAnimIn(kBlack, instance->durationIn->value, instance->delayIn->value, std::move(onCompleted));
}

void FadeManager::DOFadeOut(Action onCompleted) {
    if (instance->durationOut->value <= 0) return instance->Uncover(onCompleted);
    ForcedAnimOut(kBlack, instance->durationOut->value, instance->delayOut->value, std::move(onCompleted));
}

void FadeManager::ForcedAnimIn(Color /*forcedColor*/, float duration, float delay, Action onCompleted) {
    instance->Cover(instance->colorIn->value, 0, true);
    FadeTo(instance->canvasHidder, 1, duration).Delay(delay).OnComplete(std::move(onCompleted));
}

void FadeManager::ForcedAnimOut(Color /*forcedColor*/, float duration, float delay, Action onCompleted) {
    instance->Cover(instance->colorOut->value, 1, true);
    FadeTo(instance->canvasHidder, 0, duration)
        .Delay(delay)
        .OnComplete(Bind(instance, &FadeManager::Uncover, std::move(onCompleted)));
}

void FadeManager::DOFlash(Color color, Action onCompleted) {
    // A flash starts at half opacity without blocking, so IsCovering answers false during it, even
    // when it cuts short a fade that did block.
    instance->Cover(color, kFlashAlpha, false);
    FadeTo(instance->canvasHidder, 0, kFlashDuration).OnComplete(std::move(onCompleted));
}

bool FadeManager::IsCovering() {
    return instance && instance->canvasHidder->blocksRaycasts;
}

void FadeManager::Cover(Color color, float alpha, bool blocksTouches) {
    // An older tween left running would keep pulling the alpha away from the value set below.
    Tween::Kill(canvasHidder);
    canvasImageHidder->color = color;
    SUtil::EnableCG(canvasHidder, alpha, blocksTouches, blocksTouches);
}

void FadeManager::Uncover(const Action& onCompleted) {
    Tween::Kill(canvasHidder);
    SUtil::DisableCG(canvasHidder);
    // The callback comes last so that a fade it starts is not switched off again by the lines
    // above.
    if (onCompleted) onCompleted();
}

}  // namespace Zelmor
