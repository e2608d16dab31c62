#pragma once

#include "curves/extrusion/OutlineSource.h"
#include "engine/geometry/Polygon.h"

namespace Zelmor {

/// Fills a Bezier outline with holes, in whatever plane it lies, and can sweep the result into a solid.
class PolygonExtrusion : public Component, public OutlineSource {
public:
    Ref<BezierCurve> outsideBezierCurve;
    std::vector<Ref<BezierCurve>> holeBezierCurves;
    std::string meshName = "extrusion";
    float meshSmoothingAngle = 60;
    MaterialPtr polygonMaterial;

    bool extrudeMesh = false;
    float extrusionDepth = 0;  // against the plane's normal, when there is no path
    Ref<BezierCurve> extrusionCurve;
    bool addMeshCollider = true;  // only to a solid
    bool convexCollider = true;
    std::string layer;

    bool doubleSided = false;
    bool createMeshAtStart = false;
    bool meshSaved = false;  // the mesh outlives its object, for whoever else shows it
    static inline bool fullDebug = false;

    void CreateMesh();
    /// The flat mesh of the outlines last read; null when they enclose nothing.
    static MeshPtr CreateMesh(PolygonExtrusion& polygon, bool doubleSided);
    void EraseMesh();
    /// From the first three points, on the side of `hint`.
    void CalcPlaneNormal(Vector3 hint);
    static bool CheckLastPointAligned(const std::vector<Vector3>& /*points*/) { return false; }

    Vector3 planeNormal() const { return normal; }
    Ref<MeshRenderer> newMeshFilter() const { return renderer; }

    void OnCreated() override;
    void StartStep() override { RebuildClones({&renderer, 1}); }
    void OnDestroy() override { ReleaseMesh(); }

private:
    using Outline = std::vector<Vector3>;  // from the object's position, in the world's axes

    Outline Read(BezierCurve& curve) const;
    bool IsTriangle() const;
    MeshData Triangulate() const;
    std::vector<Matrix4> SweepFrames() const;
    void MakeSolid(const MeshData& flat);
    void ReleaseMesh() const;

    Outline outside;
    std::vector<Outline> holes;
    Vector3 normal = kZero;  // worked out once
    Ref<MeshRenderer> renderer;
};

}  // namespace Zelmor
