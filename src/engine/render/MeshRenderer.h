#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/render/Renderer.h"

namespace Zelmor {

/// Draws one mesh with one material: `object->AddComponent<MeshRenderer>(mesh, material)`.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material);

    MeshPtr mesh;

    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) const override;
};

}  // namespace Zelmor
