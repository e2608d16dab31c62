#pragma once

#include <optional>

#include "curves/extrusion/PrismMaker.h"
#include "engine/core/Ray.h"
#include "engine/input/Finger.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace Zelmor {

/// Lets a finger draw a shape on a plane that faces along z, and turns the stroke into a prism.
class ITXPolygonDrawingExtrusion : public PrismMaker {
public:
    Ref<PolyExtruder> polyExtruder;  // on `meshParent`
    Ref<LineRenderer> lineRenderer;
    float lineNormalShift = 0.1F;    // lifts the line off the plane
    float maxLineLength = 4;         // the stroke ends by itself there
    float minLineLength = 0.1F;      // between two of its points
    Vector2 fingerShiftScreenRatio;  // from the finger to the pen, in screen heights
    Ref<SceneObject> drawingPlane;   // only its layer is drawn on
    bool activateOnAwake = false;
    Ref<SceneObject> parentForMesh;
    bool duplicateMesh = false;     // each stroke makes a new prism in place of replacing the last
    int updateMeshEveryNFrame = 0;  // 0 builds only when the stroke ends

    ITXPolygonDrawingExtrusion() { uvMode = UV_MODE::CYLINDER; }

    virtual void SetParentForMesh(const Ref<SceneObject>& parent, bool duplicate);
    virtual void StartDrawing();
    virtual void StopDrawing(bool eraseSpline);
    /// Goes on with the stroke where the camera sees this point of the world.
    void OnSwipe(Vector3 position);
    /// Empty when the points enclose nothing.
    Ref<MeshRenderer> BuildPolygon(const std::vector<Vector3>& points, const SceneObject& plane, bool castShadow,
                                   bool raiseEvent);

    void OnCreated() override;
    void OnDisable() override { StopDrawing(/*eraseSpline=*/true); }

private:
    void TouchOnTouchStart(Finger finger);
    void TouchOnSwipe(Finger finger);
    void TouchOnTouchUp(Finger finger);

    Ray PenRay() const;
    void EraseStroke();
    void ContinueStroke(const Ray& ray);
    /// False when the stroke cannot go on: the ray misses the plane, or the stroke has its full length.
    bool AddPoint(const Ray& ray);
    void BuildStroke();
    Ref<PolyExtruder> BuilderForStroke() const;

    Ref<Camera> camera;
    bool swipeDown = false;
    std::vector<Vector3> pointList;
    float totalSegmentLength = 0;
};

class TXPolygonDrawingExtrusion final : public ITXPolygonDrawingExtrusion {};

}  // namespace Zelmor
