#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Spins its object about an axis of its own.
class RotateObject : public Component {
public:
    float speed = 25;  // degrees a second
    Vector3 rotateAxis{-1, 1, 1};

    void FrameStep() override {
        Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(speed * Elapsed(), rotateAxis));
    }

private:
    virtual float Elapsed() const { return Time::Delta(); }
};

/// Keeps turning while the game is paused or slowed.
class RotateObjectUnscaled : public RotateObject {
    float Elapsed() const override { return Time::UnscaledDelta(); }
};

}  // namespace Zelmor
