#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Turns its object slowly round and nods it, to show off a scene.
class CameraMove : public Component {
public:
    void FrameStep() override {
        const auto time = static_cast<float>(Time::Now());
        Owner().SetLocalRotation(AngleAxis(30 * time, kUp) * AngleAxis(80 * std::sin(0.37F * time), kRight));
    }
};

}  // namespace Zelmor
