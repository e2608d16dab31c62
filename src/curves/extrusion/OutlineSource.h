#pragma once

#include <span>
#include <vector>

#include "curves/bezier/BezierCurve.h"
#include "engine/render/MeshRenderer.h"

namespace Zelmor {

class PolygonExtrusionClone;

/// The part of an extrusion that reads Bezier outlines, and keeps its clones in step with its meshes.
class OutlineSource {
public:
    float simplifyCurve = 0.1F;  // how far the mesh may stray from its outline, at scale 1

    void AddClone(const Ref<PolygonExtrusionClone>& clone);
    void RemoveClone(const Ref<PolygonExtrusionClone>& clone);

protected:
    static void Sample(BezierCurve& curve) { curve.CurveExtract(curve.curvePrecision, curve.doStretch); }
    float ToleranceAt(const SceneObject& object) const;
    /// Those that still exist.
    const std::vector<Ref<PolygonExtrusionClone>>& Clones();
    void RebuildClones(std::span<const Ref<MeshRenderer>> meshes);

    std::vector<Ref<PolygonExtrusionClone>> polygonExtrusionClones;
};

}  // namespace Zelmor
