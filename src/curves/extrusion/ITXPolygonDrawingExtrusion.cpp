/*
 * Subscribes to finger events, collects raycast hits on the drawing plane as a stroke, and has a
 * PolyExtruder turn it into a prism. A touch clears the old stroke and opens a new one, moves
 * extend it through ContinueStroke and AddPoint, and BuildStroke hands the points to BuildPolygon.
 * The flag swipeDown ties the handlers together: once a stroke ends, by release, full length or
 * leaving the plane, moves do nothing until the next touch.
 */
#include "curves/extrusion/ITXPolygonDrawingExtrusion.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"

namespace Zelmor {

void ITXPolygonDrawingExtrusion::SetParentForMesh(const Ref<SceneObject>& parent, bool duplicate) {
    parentForMesh = parent;
    duplicateMesh = duplicate;
}

void ITXPolygonDrawingExtrusion::StartDrawing() {
    // Removing the handlers first keeps a second call from subscribing them twice. The qualified
    // name bypasses any override of StopDrawing.
    ITXPolygonDrawingExtrusion::StopDrawing(/*eraseSpline=*/false);
    Input::FingerDown().Add(this, &ITXPolygonDrawingExtrusion::TouchOnTouchStart);
    Input::FingerUpdate().Add(this, &ITXPolygonDrawingExtrusion::TouchOnSwipe);
    Input::FingerUp().Add(this, &ITXPolygonDrawingExtrusion::TouchOnTouchUp);
}

void ITXPolygonDrawingExtrusion::StopDrawing(bool eraseSpline) {
    Input::FingerDown().RemoveAll(this);
    Input::FingerUpdate().RemoveAll(this);
    Input::FingerUp().RemoveAll(this);
    if (eraseSpline) EraseStroke();
}

void ITXPolygonDrawingExtrusion::OnSwipe(Vector3 position) {
    const Vector3 eye = camera->Owner().Position();
    ContinueStroke({eye, position - eye});
}

Ref<MeshRenderer> ITXPolygonDrawingExtrusion::BuildPolygon(const std::vector<Vector3>& points, const SceneObject& plane,
                                                           bool castShadow, bool raiseEvent) {
    if (updateMeshEveryNFrame <= 0) lineRenderer->Owner().SetActive(false);
    meshParent->SetActive(true);
    Ring stroke;
    for (const Vector3& point : points) stroke.emplace_back(point - plane.Position());
    Ring contour = SimpleContour(stroke);
    // The previous prism stays in place here, because only createPrism destroys it.
    if (contour.empty()) return {};

    const Ref<PolyExtruder> builder = BuilderForStroke();
    const auto prism = builder->createPrism(polyExtruder->prismName, std::move(contour), *this);
    prism->SetPosition(plane.Position());
    prism->SetRotation(plane.Rotation());
    builder->meshRenderer()->castShadows = castShadow;
    if (parentForMesh) builder->Owner().SetParent(parentForMesh);
    if (raiseEvent) AnnounceMesh();
    return builder->meshRenderer();
}

void ITXPolygonDrawingExtrusion::OnCreated() {
    meshParent->SetActive(false);
    EraseStroke();
    // Must precede StartDrawing, since the handlers cast their rays through this camera.
    camera = Camera::Main();
    if (activateOnAwake) StartDrawing();
}

void ITXPolygonDrawingExtrusion::TouchOnTouchStart(Finger /*finger*/) {
    EraseStroke();
    swipeDown = true;
    // The result is ignored, so a touch beside the plane still leaves the stroke open and the next
    // move may place its first point.
    AddPoint(PenRay());
    if (!polyExtruder) return;
    polyExtruder->DestroyMeshes();
    meshParent->SetActive(false);
}

void ITXPolygonDrawingExtrusion::TouchOnSwipe(Finger /*finger*/) {
    ContinueStroke(PenRay());
}

void ITXPolygonDrawingExtrusion::TouchOnTouchUp(Finger /*finger*/) {
    // A stroke that ended during a move has been built already and has cleared the flag, so
    // lifting the finger does not build it again.
    if (std::exchange(swipeDown, false)) BuildStroke();
}

Ray ITXPolygonDrawingExtrusion::PenRay() const {
    // Screen height scales both axes, and the shift is cut to whole pixels: a ratio of 0.125 on a
    // height of 1001 gives 125.
    const Vector2 fingerShift = glm::trunc(fingerShiftScreenRatio * static_cast<float>(Screen::Height()));
    return camera->ScreenPointToRay(Input::PointerPosition() + fingerShift);
}

void ITXPolygonDrawingExtrusion::EraseStroke() {
    swipeDown = false;
    totalSegmentLength = 0;
    pointList.clear();
    if (!lineRenderer) return;
    lineRenderer->positions.clear();
    lineRenderer->Owner().SetActive(false);
}

void ITXPolygonDrawingExtrusion::ContinueStroke(const Ray& ray) {
    if (!swipeDown) return;
    swipeDown = AddPoint(ray);
    if (Count(pointList) > 1) lineRenderer->Owner().SetActive(true);
    if (!swipeDown || (updateMeshEveryNFrame > 0 && Time::FrameCount() % updateMeshEveryNFrame == 0)) BuildStroke();
}

bool ITXPolygonDrawingExtrusion::AddPoint(const Ray& ray) {
    const auto hit = Physics::Raycast(ray, kInfinity, {drawingPlane->Layer()});
    if (!hit) return false;

    Vector3 point = hit->point;
    if (!pointList.empty()) {
        const float step = glm::distance(pointList.back(), point);
        // The step is measured from the last kept point, so slow movement adds up until it is long
        // enough.
        if (step < minLineLength) return true;
        // The point is clipped to the length left, but the full step is counted, which ends the
        // stroke. With a limit of 4, a total of 3.8 and a step of 0.5, the point moves 0.2, the
        // total becomes 4.3 and the result is false.
        point = MoveTowards(pointList.back(), point, maxLineLength - totalSegmentLength);
        totalSegmentLength += step;
    }
    pointList.push_back(point);
    lineRenderer->positions.push_back(point + hit->normal * lineNormalShift);
    return totalSegmentLength <= maxLineLength;
}

void ITXPolygonDrawingExtrusion::BuildStroke() {
    if (Count(pointList) > 1) BuildPolygon(pointList, *drawingPlane, /*castShadow=*/true, /*raiseEvent=*/true);
}

Ref<PolyExtruder> ITXPolygonDrawingExtrusion::BuilderForStroke() const {
    return duplicateMesh ? Instantiate(polyExtruder, {.parent = Owner()}) : polyExtruder;
}

}  // namespace Zelmor
