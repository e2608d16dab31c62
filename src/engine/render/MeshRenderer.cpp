/*
 * Hands one mesh, its material and the object's matrix to the queue.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
    this->material = std::move(material);
}

Bounds MeshRenderer::WorldBounds() const {
    // Without a mesh the bounds are empty, which the frustum test rejects, so `Submit` is not
    // reached.
    return mesh ? mesh->LocalBounds().Transformed(Owner().LocalToWorld()) : Bounds{};
}

void MeshRenderer::Submit(RenderQueue& queue) const {
    queue.AddMesh(mesh, MaterialOrPlain(), Owner().LocalToWorld());
}

}  // namespace Zelmor
