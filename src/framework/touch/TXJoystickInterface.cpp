/*
 * Reports a finger as a direction and a speed, measured from a base that lands where the finger
 * went down. Each update smooths the finger's position, takes its reach from the base, derives the
 * speed and, depending on the mode, moves the base. The radii must be set by `UpdateJoystickSize`
 * before that. The reach stays in pixels until `Init` sets another scale.
 */
#include "framework/touch/TXJoystickInterface.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/touch/DisplayMetricsAndroid.h"

namespace Zelmor {
namespace {

Vector2 Smoothed(Vector2 from, Vector2 to, float rate) {
    constexpr float kReferenceFrameRate = 60;
    // Scaled by the frame time so that the pace hardly depends on the frame rate: a rate of 1
    // covers the whole way at 60 frames per second, and half of it per frame at 120.
    return Lerp(from, to, rate * kReferenceFrameRate * Time::Delta());
}

}  // namespace

void TXJoystickInterface::OnCreated() {
    HideJoystick();
    UpdateJoystickSize();
}

void TXJoystickInterface::EnableJoystick(bool enable) {
    Log::Info("enable joystick");
    enable ? EnableTouch() : DisableTouch();
}

void TXJoystickInterface::EnableTouch() {
    // Clears earlier bindings, so that enabling twice does not deliver each event twice.
    DisableTouch();
    Input::FingerDown().Add(this, &TXJoystickInterface::TouchOnTouchStart);
    Input::FingerUp().Add(this, &TXJoystickInterface::TouchOnTouchUp);
    Input::FingerUpdate().Add(this, &TXJoystickInterface::TouchOnSwipe);
    Input::FingerTap().Add(this, &TXJoystickInterface::TouchOnSimpleTap);
}

void TXJoystickInterface::DisableTouch() {
    for (auto* event : {&Input::FingerDown(), &Input::FingerUp(), &Input::FingerUpdate(), &Input::FingerTap()}) {
        event->RemoveAll(this);
    }
}

void TXJoystickInterface::UpdateJoystickSize() {
    // Has to come first, as the sizes below use the corrected radii. With a reference height of
    // 1080 the half is 540, and the default radii give 29.7 for the joystick, 29.7 + 72.9 = 102.6
    // for the drag ring and 10.8 for the dead zone.
    settings->Validate();
    const float halfHeight = canvasScaler->referenceResolution.y / 2;
    joystickSize = halfHeight * settings->joystickRadius;
    dragSize = joystickSize + halfHeight * settings->dragRadius;
    deadSize = halfHeight * settings->deadRadius;
    rectTransform->SetSizeDelta(Vector2(2 * joystickSize));
    RectTransform::Of(*thumbTransform).SetSizeDelta(rectTransform->SizeDelta() * settings->thumbRadius);
}

void TXJoystickInterface::HideJoystick() {
    canvasGroup->alpha = 0;
}

void TXJoystickInterface::Init() {
    const Ref<Camera> camera = Camera::Main();
    const auto worldXAt = [&](float x) { return camera->ViewportToWorldPoint({x, 0.5F, zDist}).x; };
    // The width of the view in world units at that depth, divided by its width in pixels.
    ratioScreenToWorldX = (worldXAt(1) - worldXAt(0)) / camera->PixelRect().Size().x;
}

Vector2 TXJoystickInterface::ScreenInch() const {
    using Display = DisplayMetricsAndroid;
    return Vector2(Display::WidthPixels(), Display::HeightPixels()) / Vector2(Display::XDPI(), Display::YDPI());
}

Vector3 TXJoystickInterface::SmoothApproach(Vector3 pastPosition, Vector3 pastTargetPosition, Vector3 targetPosition,
                                            float rate) const {
    const float t = rate * Time::Delta();
    // A frame without duration, or a rate of 0, would divide by zero below.
    if (t == 0) return pastPosition;
    const Vector3 targetSpeed = (targetPosition - pastTargetPosition) / t;
    // For a resting target this leaves exp(-t) of the gap: from 0 towards 10 with t = 1, the
    // result is about 6.32.
    return targetPosition - targetSpeed + (pastPosition - pastTargetPosition + targetSpeed) * std::exp(-t);
}

void TXJoystickInterface::TouchOnTouchStart(const Finger& finger) {
    joystickPos = finger.position;
    touchDown = true;
    onMoveStart.Invoke();
    // The smoothed finger starts at the touch as well; otherwise it would drift over from where
    // the last touch ended, and the reach would not begin at 0.
    startPosition = joystickPosLerp = finger.position;
    rectTransform->Owner().SetPosition({startPosition, 0});
    thumbTransform->SetPosition({startPosition, 0});
    ShowJoystick();
}

void TXJoystickInterface::TouchOnTouchUp() {
    touchDown = false;
    onMoveEnd.Invoke();
    HideJoystick();
}

void TXJoystickInterface::TouchOnSwipe(const Finger& finger) {
    joystickPos = finger.position;
    joystickPosLerp = Smoothed(joystickPosLerp, finger.position, settings->joysticklerp);
    const Vector2 reach = (joystickPosLerp - startPosition) * ratioScreenToWorldX;
    const float thumbDistance = std::min(glm::length(reach), joystickSize);
    // The speed is 0 at the dead radius and 1 at the rim: with radii of 10.8 and 29.7, a distance
    // of 20.25 gives 0.5.
    float speed = InverseLerp(deadSize, joystickSize, thumbDistance);
    if (settings->joystickMode == JOYSTICK_MODE::DRAG) DragBase(reach);
    if (settings->joystickMode == JOYSTICK_MODE::SWIPE) speed = TrailFinger();

    rectTransform->Owner().SetPosition({startPosition, 0});
    // The base may have moved above, but the reach is still the one measured before, so the thumb
    // keeps its offset from the base.
    thumbTransform->SetPosition({startPosition + Normalized(reach) * thumbDistance, 0});
    onMove.Invoke(Normalized(reach) * speed);
}

void TXJoystickInterface::DragBase(Vector2 reach) {
    // With a drag ring of 102.6, a reach of 120 leaves an excess of 17.4, and the base is pulled
    // by that much at full smoothing.
    const float excess = glm::length(reach) - dragSize;
    if (excess > 0)
        startPosition = Smoothed(startPosition, startPosition + Normalized(reach) * excess, settings->dragLerp);
}

/// Moves the base after the finger, and gives the speed that its lag stood for.
float TXJoystickInterface::TrailFinger() {
    // Measured before the base moves, because the move shortens the lag. A lag of two joystick
    // radii gives 2 times `swipeCoef`, up to the cap.
    const float speed = glm::distance(startPosition, joystickPosLerp) / joystickSize * settings->swipeCoef;
    startPosition = Smoothed(startPosition, joystickPosLerp, settings->swipeLerp);
    return std::min(speed, settings->swipeMaxSpeed);
}

}  // namespace Zelmor
