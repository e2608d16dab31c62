/*
 * Shows the meshes of one or both sources on child objects of its own. It registers with them when
 * created and leaves them when destroyed; in between they call BuildClones with their current
 * renderers and EraseClones when they erase. Each build discards the earlier copies, so goClones
 * holds just the latest set.
 */
#include "curves/extrusion/PolygonExtrusionClone.h"

#include "curves/extrusion/ITXPolygonExtrusion.h"
#include "curves/extrusion/PolygonExtrusion.h"
#include "engine/physics/Collider.h"

namespace Zelmor {

void PolygonExtrusionClone::BuildClones(std::span<const Ref<MeshRenderer>> meshFilters) {
    EraseClones();
    for (int index = 0; index < Count(meshFilters); ++index) {
        const Ref<MeshRenderer>& source = meshFilters[index];
        // A skipped entry still uses up its index, so the names keep matching the source's list.
        if (!source) continue;
        // These prisms sit under a holder, whose pose counts; in the other case the renderer's own
        // object gives the pose.
        if (polygonExtrusionSource) AddCopy(index, *source, *source->Owner().Parent());
        if (polygonExtrusionHoleSource) AddCopy(index, *source, source->Owner());
    }
}

void PolygonExtrusionClone::EraseClones() {
    for (const auto& copy : std::exchange(goClones, {})) Destroy(copy);
}

void PolygonExtrusionClone::OnCreated() {
    if (polygonExtrusionSource) polygonExtrusionSource->AddClone(this);
    if (polygonExtrusionHoleSource) polygonExtrusionHoleSource->AddClone(this);
}

void PolygonExtrusionClone::OnDestroy() {
    if (polygonExtrusionSource) polygonExtrusionSource->RemoveClone(this);
    if (polygonExtrusionHoleSource) polygonExtrusionHoleSource->RemoveClone(this);
    EraseClones();
}

void PolygonExtrusionClone::AddCopy(int index, const MeshRenderer& source, const SceneObject& pose) {
    // Adding the renderer's own offset carries over the shift that centres a prism inside its
    // holder.
    const auto copy =
        Owner().CreateChild("clone_" + std::to_string(index), pose.LocalPosition() + source.Owner().LocalPosition());
    copy->SetLocalRotation(pose.LocalRotation());
    copy->SetLocalScale(pose.LocalScale());

    const auto renderer = copy->AddComponent<MeshRenderer>(source.mesh, source.material);
    renderer->castShadows = source.castShadows;
    renderer->receiveShadows = source.receiveShadows;
    if (const auto collider = source.Owner().GetComponent<MeshCollider>()) {
        copy->AddComponent<MeshCollider>(collider->SharedMesh(), collider->IsConvex())
            ->SetMaterial(collider->Material());
    }
    goClones.push_back(copy);
}

}  // namespace Zelmor
