#pragma once

#include "engine/scene/Component.h"

namespace Zelmor {

/// Spins the crown that the leader wears.
class Crown : public Component {
public:
    Ref<SceneObject> childTransform;
    float speed = 2;  // degrees a frame

    void DoUpdate(bool isGameStarted);
};

}  // namespace Zelmor
