/*
 * Keeps the list of clones free of duplicates and hands them the current meshes.
 */
#include "curves/extrusion/OutlineSource.h"

#include "curves/extrusion/PolygonExtrusionClone.h"

namespace Zelmor {

void OutlineSource::AddClone(const Ref<PolygonExtrusionClone>& clone) {
    if (std::ranges::count(polygonExtrusionClones, clone) == 0) polygonExtrusionClones.push_back(clone);
}

void OutlineSource::RemoveClone(const Ref<PolygonExtrusionClone>& clone) {
    std::erase(polygonExtrusionClones, clone);
}

float OutlineSource::ToleranceAt(const SceneObject& object) const {
    const float scale = object.WorldScale().x;
    // The tolerance applies to world positions: 0.1 at an x scale of 2 becomes 0.2. A scale of
    // zero falls back to the unscaled value.
    return scale == 0 ? simplifyCurve : simplifyCurve * scale;
}

const std::vector<Ref<PolygonExtrusionClone>>& OutlineSource::Clones() {
    // Empty entries go first, so callers can dereference each clone unchecked.
    RemoveClone(nullptr);
    return polygonExtrusionClones;
}

void OutlineSource::RebuildClones(std::span<const Ref<MeshRenderer>> meshes) {
    for (const auto& clone : Clones()) clone->BuildClones(meshes);
}

}  // namespace Zelmor
