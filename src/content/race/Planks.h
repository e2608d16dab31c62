#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Adds a pile of `count` planks to a portion, resting on `position`. Each racer finds its own in its lane.
Ref<SceneObject> AddPlankPile(const Ref<SceneObject>& parent, Vector3 position, int count);

}  // namespace Zelmor
