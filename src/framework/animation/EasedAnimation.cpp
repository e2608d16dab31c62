/*
 * Plays an animation asset as a routine in three phases, wait, move and wait, repeated while the
 * asset loops. StartAnimation records the resting pose once, and ApplyChannels works out the
 * frame's pose from it. Progress passes through the asset's percentage, which RunPhase writes and
 * ApplyChannels reads with no wait between, so players that share an asset do not mix up their
 * poses.
 */
#include "framework/animation/EasedAnimation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"

namespace Zelmor {

void EasedAnimation::OnCreated() {
    if (launchAtStart) StartAnimation();
}

void EasedAnimation::StartAnimation() {
    if (!isInitialized) Initialized();
    if (!animationData) return;
    animationData->percentage = 0;
    if (Owner().IsActiveInHierarchy()) StartRoutine(Play());
}

void EasedAnimation::StopAnimation() {
    if (!animationData) return;
    animationData->percentage = 0;
    StopAllRoutines();
}

void EasedAnimation::Loop(bool loop) {
    if (animationData) animationData->loop = loop;
}

void EasedAnimation::Initialized() {
    isInitialized = true;
    positionOrigin = Owner().LocalPosition();
    rotationOrigin = Owner().LocalEulerAngles();
    scaleOrigin = Owner().LocalScale();
}

Routine EasedAnimation::Play() {
    do {
        const auto firstFrame = Time::FrameCount();
        co_await RunPhase(animationData->beforeDelay, false);
        co_await RunPhase(animationData->duration, true);
        co_await RunPhase(animationData->afterDelay, false);
        // With no phase that lasts, or with animated off, nothing above has waited; without this
        // pause the loop would never hand back control.
        if (animationData->loop && Time::FrameCount() == firstFrame) co_await NextFrame();
    } while (animationData->loop);
}

Routine EasedAnimation::RunPhase(float length, bool movesObject) {
    animationData->percentage = 0;
    if (!animated) co_return;
    float timer = 0;
    while (timer < length) {
        // The loop condition keeps length above 0 here. With length 1 and frames of 0.25 s the
        // progress runs 0, 0.25, 0.5, 0.75.
        animationData->percentage = Clamp01(timer / length);
        if (movesObject) ApplyChannels();
        co_await EndOfFrame();
        timer += Time::Delta();
    }
}

void EasedAnimation::ApplyChannels() {
    const AnimationData& data = *animationData;
    SceneObject& object = Owner();
    if (data.position.toggle) object.SetLocalPosition(positionOrigin + data.position.At(data.percentage));
    if (data.rotation.toggle) object.SetLocalEulerAngles(rotationOrigin + data.rotation.At(data.percentage));
    if (data.scale.toggle) object.SetLocalScale(scaleOrigin * data.scale.At(data.percentage));
    if (data.alpha.toggle) SetAlpha(data.alpha.At(data.percentage));
    // Builds on the present rotation instead of the resting one: 90 degrees a second adds 1.8 in a
    // frame of 0.02 s.
    if (data.rotate.toggle) {
        object.SetLocalRotation(object.LocalRotation() *
                                Euler(data.rotate.rotate * data.rotate.multiplier * Time::Delta()));
    }
}

void EasedAnimation::SetAlpha(float alpha) {
    if (canvasGroup) {
        canvasGroup->alpha = alpha;
    } else if (image) {
        image->color.a = alpha;
    }
}

}  // namespace Zelmor
