/*
 * Merges the world boxes of an object's enabled renderers into one; with none, the result is a
 * default `Bounds`.
 */
#include "framework/utilities/GameUtils.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

Bounds GameUtils::GetBounds(const SceneObject& object) {
    Bounds bounds;
    for (const auto& renderer : object.GetComponentsInChildren<Renderer>()) {
        if (renderer->IsEnabled()) bounds.Include(renderer->WorldBounds());
    }
    return bounds;
}

}  // namespace Zelmor
