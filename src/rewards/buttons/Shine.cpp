/*
 * Moves a light over a button and reacts to presses. Each frame turns elapsed time into progress
 * from 0 to 1, and PlaceAt turns that into a position. ButtonHandlerAnimation pauses the light on
 * press and resumes it on release.
 */
#include "rewards/buttons/Shine.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "rewards/buttons/ButtonHandler.h"

namespace Zelmor {

void LightSweep::StartStep() {
    PlaceAt(0);
}

void LightSweep::FrameStep() {
    if (!animated) return;
    // The restart comes a frame after the end is passed: with a travel time of 1 and steps of 0.4,
    // the time runs 0.4, 0.8, 1.2, 0.
    currentTime = currentTime > timeOfTravel ? 0 : currentTime + Time::Delta();
    PlaceAt(InverseLerp(0, timeOfTravel, currentTime));
}

void LightSweep::Animated(bool isAnimated) {
    animated = isAnimated;
    PlaceAt(0);
}

void LightSweep::PlaceAt(float progress) const {
    // Half of both widths puts the light just outside: for 200 and 40 it runs from -120 to 120
    // around the button's centre.
    const float reach = (mainRectTransform->Width() + RectTransform::Of(Owner()).Width()) / 2;
    Owner().SetLocalPosition(mainRectTransform->Owner().LocalPosition() + kRight * Lerp(-reach, reach, progress));
}

void Shine::Animated(bool isAnimated) {
    LightSweep::Animated(isAnimated);
    // The base class keeps currentTime, which would make the light jump back to where it was
    // paused.
    currentTime = 0;
}

void ButtonPressed::StartStep() {
    LightSweep::StartStep();
    Log::Info("{}", mainRectTransform->Width());
}

void ButtonHandlerAnimation::StartStep() {
    if (buttonHandler) {
        buttonHandler->OnDown.Add(this, &ButtonHandlerAnimation::Pressed);
        buttonHandler->OnUp.Add(this, &ButtonHandlerAnimation::Released);
    }
    if (animator) animator->SetBool("Loop", loop);
}

void ButtonHandlerAnimation::Animate(bool isPressed) const {
    if (animator) {
        animator->SetBool("Loop", loop && !isPressed);
        animator->SetTrigger(isPressed ? "Pressed" : "Released");
    }
    if (shine) shine->Animated(!isPressed);
}

}  // namespace Zelmor
