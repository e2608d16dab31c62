#pragma once

#include "curves/extrusion/OutlineSource.h"
#include "curves/extrusion/PrismMaker.h"

namespace Zelmor {

/// Turns closed Bezier outlines into prisms that lie in its object's x-y plane, each under a holder in `meshParent`.
class ITXPolygonExtrusion : public PrismMaker, public OutlineSource {
public:
    std::vector<Ref<BezierCurve>> bezierCurve;
    bool centerMesh = true;  // half of the depth on each side of the plane
    bool createMeshAtStart = true;
    std::string meshName = "MeshExtrusion";

    /// Empty when the outline, which must have been sampled, encloses nothing.
    Ref<MeshRenderer> BuildPolygon(const BezierCurve& outline, const SceneObject& plane, bool castShadow,
                                   bool raiseEvent);
    /// Adds a prism for every outline to those that are there. Without outlines it takes those on its own object.
    void BuildPolygon();
    void ErasePolygon();

    const std::vector<Ref<MeshRenderer>>& meshFilters() const { return prisms; }

    void OnCreated() override;
    void StartStep() override { RebuildClones(prisms); }
    void OnDestroy() override;

private:
    void BuildEveryOutline();
    Ring ContourOf(const BezierCurve& outline, const SceneObject& plane) const;

    std::vector<Ref<MeshRenderer>> prisms;
};

class TXPolygonExtrusion final : public ITXPolygonExtrusion {};

}  // namespace Zelmor
