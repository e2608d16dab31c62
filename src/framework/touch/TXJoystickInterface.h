#pragma once

#include "engine/core/Event.h"
#include "engine/input/Finger.h"
#include "engine/scene/SceneObject.h"
#include "framework/touch/TXJoystickSettings.h"

namespace Zelmor {

class CanvasGroup;
class CanvasScaler;
class RectTransform;

/// A floating joystick on an overlay canvas: its base lands where a finger goes down, and its thumb follows the finger.
/// It works without being drawn, and is idle until it is switched on with `EnableJoystick`.
class TXJoystickInterface : public Component {
public:
    Ref<TXJoystickSettings> settings;
    Event<> onMoveStart;
    /// A direction whose length is the speed: up to 1, or in swipe mode up to the settings' cap.
    Event<Vector2> onMove;
    Event<> onMoveEnd;
    Event<> onShortTap;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> rectTransform;  // the base
    Ref<SceneObject> thumbTransform;
    Ref<CanvasScaler> canvasScaler;
    float zDist = 0;
    /// Whether a finger is down, and where it is in screen pixels.
    bool touchDown = false;
    Vector2 joystickPos;

    void OnCreated() override;
    void OnDisable() override { DisableTouch(); }

    virtual void EnableJoystick(bool enable);
    virtual void EnableTouch();
    virtual void DisableTouch();
    virtual void UpdateJoystickSize();
    virtual void HideJoystick();
    virtual void ShowJoystick() { HideJoystick(); }

    /// From now on the finger's way is measured in world units at the depth `zDist`.
    virtual void Init();
    /// The display's width and height in inches.
    virtual Vector2 ScreenInch() const;
    /// An exponential follow of a moving target.
    virtual Vector3 SmoothApproach(Vector3 pastPosition, Vector3 pastTargetPosition, Vector3 targetPosition,
                                   float rate) const;

protected:
    virtual void TouchOnTouchStart(const Finger& finger);
    virtual void TouchOnTouchUp();
    virtual void TouchOnSwipe(const Finger& finger);

private:
    void TouchOnSimpleTap() { onShortTap.Invoke(); }
    void DragBase(Vector2 reach);
    float TrailFinger();

    float ratioScreenToWorldX = 1;
    float joystickSize = 0;  // these three are radii in pixels
    float dragSize = 0;
    float deadSize = 0;
    Vector2 startPosition;    // of the base
    Vector2 joystickPosLerp;  // the finger, smoothed
};

class TXJoystick : public TXJoystickInterface {};

}  // namespace Zelmor
