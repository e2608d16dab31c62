/*
 * Builds a row of tiles from several templates, on demand. FastInit clears the old row, measures
 * the templates, picks the ones that fit and has the base class bend each into a fresh object. The
 * colliders are filled by a routine one frame later, and only one such routine is kept. A tile's
 * collider carries its index in the list of tiles, which is how a single tile is found again from
 * its collider.
 */
#include "curves/tiling/MeshAlongSplineV2.h"

namespace Zelmor {
namespace {

// Truncates instead of rounding: on a grid of 0.5, 1.3 becomes 1 and -1.3 becomes -1. A grid of
// zero or less only flattens.
Vector3 SnappedFlat(Vector3 point, float grid) {
    if (grid > 0) point = glm::trunc(point / grid) * grid;
    return {point.x, 0, point.z};
}

}  // namespace

void MeshAlongSplineV2::FastInit(bool updateColliders, const Ref<MeshRenderer>& mb,
                                 const Ref<TileColliderContainer>& mc) {
    if (!Owner().IsActiveSelf()) return;
    // Templates given here are kept for later calls, and an empty argument keeps the earlier one.
    if (mb) meshBenderTemplate = mb;
    if (mc) meshColliderTemplate = mc;
    // Measuring dereferences each entry, so empty ones must go first.
    std::erase(meshTemplate, nullptr);

    DestroyObjects(0);
    if (FindSpline() && !meshTemplate.empty()) UpdateMeshes();

    // Ends a pass still waiting from an earlier call, so that two quick calls do not leave two
    // behind.
    collidersRoutine.Stop();
    if (updateColliders && Owner().IsActiveInHierarchy()) collidersRoutine = StartRoutine(UpdateCollidersRoutine());
}

// Adds templates until the next would reach the spline's end. With a spline of 10, a shift of -1
// and advances of 3, the length goes 1, 4, 7; a third tile would make 10, so two are laid. The
// loop ends because MeasureTemplate never returns less than 0.05.
MeshAlongSplineV2::Row MeshAlongSplineV2::ChooseRow(const std::vector<float>& lengths) const {
    Row row{.length = std::max(-meshShift, 0.0F)};  // the last tile's overhang
    while (true) {
        const int next = TemplateIndexAt(templateMode, Count(row.templateIndex), Count(lengths), Random::Stream());
        if (row.length + lengths[next] >= spline->Length()) break;
        row.length += lengths[next];
        row.templateIndex.push_back(next);
    }
    if (templateMode == TEMPLATE_MODE::STARTEND && !row.templateIndex.empty()) {
        // The last place goes to the last template, and the length follows: with lengths 2 and 3,
        // a row of 8 that ended in the first becomes 9. The stretch ratio relies on this sum.
        row.length += lengths.back() - lengths[row.templateIndex.back()];
        row.templateIndex.back() = Count(lengths) - 1;
    }
    return row;
}

void MeshAlongSplineV2::UpdateMeshes() {
    std::vector<float> lengths;
    for (const auto& original : meshTemplate) lengths.push_back(MeasureTemplate(*original));
    const Row row = ChooseRow(lengths);
    if (row.templateIndex.empty()) return;

    // A row of 8 on a spline of 10 is stretched by 1.25, and the starts move apart by the same
    // factor.
    const float stretchRatio = stretchMeshes ? spline->Length() / row.length : 1;
    float start = 0;
    for (const int index : row.templateIndex) {
        LayTile(CreateTile(*meshTemplate[index]), *meshTemplate[index], start, stretchRatio);
        start += lengths[index] * stretchRatio;
    }
}

SplineTiler::Tile MeshAlongSplineV2::CreateTile(const SceneObject& original) const {
    Tile tile;
    tile.renderer = meshBenderTemplate ? Instantiate(meshBenderTemplate, {.parent = Owner()})
                                       : Owner().CreateChild({})->AddComponent<MeshRenderer>();
    tile.renderer->castShadows = castShadows;
    tile.renderer->receiveShadows = receiveShadows;
    if (copyLayerFromTemplate) tile.renderer->Owner().SetLayer(original.Layer());
    if (meshColliderTemplate) {
        const auto container = Instantiate(meshColliderTemplate, {.parent = tile.renderer->Owner()});
        // LayTile appends the tile after this call, so the present count is the index it will get.
        container->id = Count(tiles);
        tile.collider = container->meshCollider;
        tile.collider->SetConvex(convexColliders);
        tile.collider->SetTrigger(isTrigger);
    }
    return tile;
}

Routine MeshAlongSplineV2::UpdateCollidersRoutine() {
    co_await NextFrame();
    UpdateColliders();
}

void MeshAlongSplineV2::CopyMeshAlongSpline(const MeshAlongSplineV2& other, bool colliderUpdate) {
    // The result is ignored because the spline may have no length until it gets its nodes. Both
    // objects must have a spline, though.
    FindSpline();
    spline->SetNodes(other.spline->Nodes());
    // Copies only the settings part of the base, so this object keeps its own tiles and spline.
    static_cast<TileSettings&>(*this) = other;
    meshTemplate = other.meshTemplate;
    templateMode = other.templateMode;
    convexColliders = other.convexColliders;
    isTrigger = other.isTrigger;
    castShadows = other.castShadows;
    receiveShadows = other.receiveShadows;
    copyLayerFromTemplate = other.copyLayerFromTemplate;
    FastInit(colliderUpdate);
}

// Moves the nodes only; it does not call FastInit to lay the tiles anew.
void MeshAlongSplineV2::ApplyGrid() {
    if (!FindSpline()) return;
    std::vector<SplineNode> nodes = spline->Nodes();
    for (SplineNode& node : nodes) {
        node.position = SnappedFlat(node.position, posPrecision);
        node.direction = SnappedFlat(node.direction, dirPrecision);
    }
    spline->SetNodes(std::move(nodes));
}

// The entry stays in the list, so the ids of the other tiles still match. With its collider
// emptied, UpdateColliders passes it over.
void MeshAlongSplineV2::DestroySharedMeshAndCollider(const SceneObject& colliderSceneObject) {
    Tile& tile = tiles.at(colliderSceneObject.GetComponent<TileColliderContainer>()->id);
    tile.renderer->mesh = nullptr;
    Destroy(std::exchange(tile.collider, {})->Owner());
}

}  // namespace Zelmor
