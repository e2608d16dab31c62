#pragma once

#include "engine/scene/Asset.h"

namespace Zelmor {

enum class JOYSTICK_MODE {
    STATIC,  ///< The base stays where the finger went down.
    DRAG,    ///< The base is pulled along once the finger leaves the drag ring.
    SWIPE,   ///< The base trails the finger, and the speed measures the trail.
};

/// Radii are fractions of the canvas's reference height. A smoothing rate of 1 catches up in a sixtieth of a second.
class TXJoystickSettings : public Asset {
public:
    JOYSTICK_MODE joystickMode = JOYSTICK_MODE::DRAG;
    float canvasGroupAlpha = 0;  // for a joystick that shows itself
    float joystickRadius = 0.055F;
    float thumbRadius = 0.5825F;  // a fraction of the base
    float dragRadius = 0.135F;
    float deadRadius = 0.02F;
    float joysticklerp = 1;
    float dragLerp = 1;
    float swipeLerp = 1;
    float swipeCoef = 1;
    float swipeMaxSpeed = 10;

    /// Brings the radii into range. A joystick does this before it uses them.
    void Validate() {
        constexpr float kLeast = 0.001F;
        const auto inRange = [](float radius) { return radius <= 0 ? kLeast : radius > 1 ? 1 : radius; };
        joystickRadius = inRange(joystickRadius);
        dragRadius = inRange(dragRadius);
        if (deadRadius > joystickRadius) deadRadius = joystickRadius - kLeast;
    }
};

}  // namespace Zelmor
