/*
 * Samples Bezier outlines, simplifies them, brings them into the object's local plane and lets a
 * new PolyExtruder build a prism from each. The resulting renderers gather in prisms, which is
 * what the clones are given and what ErasePolygon empties. Building at creation leaves the clones
 * alone; StartStep and the public BuildPolygon without arguments pass the meshes on to them.
 */
#include "curves/extrusion/ITXPolygonExtrusion.h"

#include "curves/extrusion/PolygonExtrusionClone.h"

namespace Zelmor {
namespace {

std::vector<Vector3> HardEdgesOf(const BezierCurve& outline) {
    std::vector<Vector3> positions;
    for (const auto& node : outline.GetBezierNodes()) {
        if (node->hardEdge) positions.push_back(node->Owner().LocalPosition());
    }
    return positions;
}

}  // namespace

Ref<MeshRenderer> ITXPolygonExtrusion::BuildPolygon(const BezierCurve& outline, const SceneObject& plane,
                                                    bool castShadow, bool raiseEvent) {
    meshParent->SetActive(true);
    const auto builder = meshParent->CreateChild(meshParent->name)->AddComponent<PolyExtruder>();
    Ring contour = ContourOf(outline, plane);
    if (contour.empty()) return {};

    const auto prism = builder->createPrism(meshName, std::move(contour), *this, HardEdgesOf(outline));
    // The prism starts at z = 0, so a depth of 0.25 is moved to run from -0.125 to 0.125.
    if (centerMesh) prism->SetLocalPosition({0, 0, -meshHeight / 2});
    builder->meshRenderer()->castShadows = castShadow;
    if (raiseEvent) AnnounceMesh();

    std::erase(prisms, Ref<MeshRenderer>());
    return prisms.emplace_back(builder->meshRenderer());
}

void ITXPolygonExtrusion::BuildPolygon() {
    if (bezierCurve.empty()) bezierCurve = Owner().GetComponents<BezierCurve>();
    BuildEveryOutline();
    // A clone that now names another source must not receive these meshes.
    std::erase_if(polygonExtrusionClones,
                  [this](const auto& clone) { return !clone || clone->polygonExtrusionSource != this; });
    RebuildClones(prisms);
}

void ITXPolygonExtrusion::ErasePolygon() {
    for (const auto& prism : std::exchange(prisms, {})) {
        // The parent is the holder made in BuildPolygon, so the builder goes together with its
        // prism.
        if (prism) Destroy(prism->Owner().Parent());
    }
    for (const auto& clone : Clones()) {
        clone->EraseClones();
        // Without this, the next BuildPolygon would drop the clone for not naming this source.
        if (!clone->polygonExtrusionSource) clone->polygonExtrusionSource = this;
    }
}

void ITXPolygonExtrusion::OnCreated() {
    if (createMeshAtStart) BuildEveryOutline();
}

void ITXPolygonExtrusion::OnDestroy() {
    for (const auto& prism : prisms) Destroy(prism);
}

void ITXPolygonExtrusion::BuildEveryOutline() {
    for (const auto& outline : bezierCurve) {
        if (!outline) continue;
        Sample(*outline);
        BuildPolygon(*outline, Owner(), /*castShadow=*/false, /*raiseEvent=*/false);
    }
}

Ring ITXPolygonExtrusion::ContourOf(const BezierCurve& outline, const SceneObject& plane) const {
    Ring ring;
    // Simplifying happens on world positions, hence the scaled tolerance; only then do the points
    // become local to the plane.
    for (const Vector3& point :
         SimplifyRing(outline.GetBezierPointList(BEZIER_POINT_TYPE::GLOBAL_POSITION), ToleranceAt(Owner()))) {
        ring.emplace_back(plane.InverseTransformPoint(point));
    }
    return SimpleContour(ring);
}

}  // namespace Zelmor
