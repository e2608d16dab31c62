#pragma once

#include <span>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

class ITXPolygonExtrusion;
class PolygonExtrusion;

/// Shows an extrusion's meshes a second time under its own object, and follows when they are rebuilt or erased.
class PolygonExtrusionClone : public Component {
public:
    Ref<ITXPolygonExtrusion> polygonExtrusionSource;
    Ref<PolygonExtrusion> polygonExtrusionHoleSource;

    void BuildClones(std::span<const Ref<MeshRenderer>> meshFilters);
    void EraseClones();

    void OnCreated() override;
    void OnDestroy() override;

private:
    void AddCopy(int index, const MeshRenderer& source, const SceneObject& pose);

    std::vector<Ref<SceneObject>> goClones;
};

}  // namespace Zelmor
