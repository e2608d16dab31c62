/*
 * Keeps a renderer in the render world while it is enabled, and settles which material it draws
 * with.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace Zelmor {

Material& Renderer::OwnMaterial() {
    // Having no material gives a count of 0 and also leads to a copy, so the shared plain one is
    // never handed out for changes.
    if (material.use_count() != 1) material = MaterialOrPlain().Copy();
    return *material;
}

void Renderer::OnEnable() {
    RenderWorld::Get().Add(*this);
}

void Renderer::OnDisable() {
    RenderWorld::Get().Remove(*this);
}

const Material& Renderer::MaterialOrPlain() const {
    static const Material kPlain;
    return material ? *material : kPlain;
}

}  // namespace Zelmor
