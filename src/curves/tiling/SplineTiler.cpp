/*
 * The shared work of laying tiles: measure a template, bend it along the spline, dress the
 * resulting object and remember it. A derived class calls FindSpline first, since the other steps
 * use the spline unchecked, then decides on starts and stretch and calls LayTile once per tile.
 * The list of tiles is the shared state, in laying order. Colliders get their shape separately,
 * through UpdateColliders, once the renderers have their meshes.
 */
#include "curves/tiling/SplineTiler.h"

#include "curves/ToLayer.h"
#include "engine/geometry/MeshBender.h"

namespace Zelmor {

// Works from the back, so the indices of those that remain hold: of five tiles, 2 leaves the first
// two. A negative index clears all.
void SplineTiler::DestroyObjects(int index) {
    while (Count(tiles) > std::max(index, 0)) {
        if (tiles.back().renderer) Destroy(tiles.back().renderer->Owner());
        Destroy(tiles.back().overMesh);
        tiles.pop_back();
    }
}

void SplineTiler::UpdateColliders() {
    for (const Tile& tile : tiles) {
        if (tile.collider && tile.renderer) tile.collider->SetMesh(tile.renderer->mesh);
    }
}

void SplineTiler::OnDisable() {
    DestroyObjects(0);
    StopAllRoutines();
}

bool SplineTiler::FindSpline() {
    if (!spline) spline = Owner().GetComponent<Spline>();
    return spline && spline->Length() > 0;
}

// Turns the x axis as the mesh will be turned and takes the size along it: a size of (2, 1, 4)
// turned 90 degrees about y measures 4. The shift comes after scaling, so it is in spline units.
// The floor keeps callers from dividing by zero.
float SplineTiler::MeasureTemplate(const SceneObject& original) const {
    constexpr float kShortestTile = 0.05F;
    const Vector3 size = original.GetComponentInChildren<MeshRenderer>()->mesh->LocalBounds().Size();
    const Vector3 orientation = original.LocalRotation() * Euler(rotation) * kRight;
    const float length = glm::dot(size, glm::abs(orientation)) * scale.x * original.LocalScale().x;
    return std::max(length + meshShift, kShortestTile);
}

void SplineTiler::LayTile(Tile tile, const SceneObject& original, float start, float stretchRatio) {
    const MeshRenderer& look = *original.GetComponentInChildren<MeshRenderer>();
    const SourceMesh source{look.mesh, original.LocalRotation() * Euler(rotation),
                            scale * original.LocalScale() * Vector3(stretchRatio, 1, 1)};
    const BentMesh bent = MeshBender::Bend(source, *spline, start);

    SceneObject& object = tile.renderer->Owner();
    object.name = objectNamePrefix + std::to_string(tiles.size());
    object.SetLocalPosition(bent.position);
    object.SetLocalRotation(bent.rotation);
    // The scale went into the bend through the source, and must not apply twice.
    object.SetLocalScale(1);
    tile.renderer->mesh = bent.mesh;
    tile.renderer->material = material ? material : look.material;
    if (tile.collider) SetUpCollider(*tile.collider, original);

    if (templateToAddOverMesh) {
        // Takes the shift out again to find the middle of the mesh without its gap: start 6,
        // advance 3.5 and shift 0.5 give 7.5.
        tile.overMesh = PlaceOverMesh(start + (MeasureTemplate(original) - meshShift) * stretchRatio / 2, stretchRatio);
        tile.overMesh->tag = original.tag;
        object.SetParent(tile.overMesh);
    }
    // Comes last, so that the stored copy includes the over mesh and the name above carries the
    // tile's own index.
    tiles.push_back(tile);
}

void SplineTiler::SetUpCollider(MeshCollider& collider, const SceneObject& original) const {
    const auto own = original.GetComponentInChildren<Collider>();
    collider.SetMaterial(own && own->Material() ? own->Material() : physicMaterial);
    collider.Owner().SetLayer(ToLayer(layerForColliders));
    // A shift of zero counts as not positive.
    collider.Owner().tag = meshShift > 0 ? tagIfMeshShiftPositive : tagForCollider;
}

Ref<SceneObject> SplineTiler::PlaceOverMesh(float distance, float stretchRatio) const {
    auto overMesh = Instantiate(templateToAddOverMesh, {.parent = Owner(), .rotation = kNoRotation});
    overMesh->SetLocalPosition(spline->SampleAt(distance).location);
    // Turns the scale by the owner's rotation and drops the signs: under a quarter turn about y,
    // (2, 1, 1) becomes (1, 1, 2).
    overMesh->SetLocalScale(glm::abs(Owner().Rotation() * (scale * Vector3(stretchRatio, 1, 1))));
    return overMesh;
}

}  // namespace Zelmor
