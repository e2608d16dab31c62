/*
 * Adds a light to the end of the world's list when enabled, and takes it out when disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace Zelmor {

void Light::OnEnable() {
    RenderWorld::Get().lights.emplace_back(this);
}

void Light::OnDisable() {
    std::erase(RenderWorld::Get().lights, this);
}

}  // namespace Zelmor
