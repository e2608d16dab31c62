/*
 * Fits root canvases to the screen and converts between world points, screen pixels and an
 * object's own units. Mode, camera and scale are asked of the root canvas, which is looked up
 * through the parents and cached until the ancestry changes. Where ViewCamera is empty the canvas
 * is an overlay, and world x and y are taken as pixels.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasContext.h"
#include "engine/canvas/Canvases.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Zelmor {
namespace {

Vector2 PixelsToFill(const Ref<Camera>& camera) {
    return camera ? camera->PixelRect().Size() : Vector2(Screen::PixelSize());
}

float ViewHeightAt(const Camera& camera, float distance) {
    if (camera.isOrthographic) return 2 * camera.orthographicSize;
    // The field of view is the vertical one: 60 degrees at a distance of 10 shows a height of
    // about 11.5.
    return 2 * distance * std::tan(camera.fieldOfView * kDegreesToRadians / 2);
}

}  // namespace

Canvas& Canvas::Root() const {
    if (!*root) {
        const auto parent = Owner().Parent();
        const auto above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        *root = above ? above->Root() : *this;
    }
    return **root;
}

float Canvas::ScaleFactor() const {
    const auto scaler = Root().Owner().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled()) return 1;
    const Vector2 fit = PixelsToFill(ViewCamera()) / scaler->referenceResolution;
    // The smaller ratio lets the whole reference fit. For 1080 by 1920 on a screen of 1080 by 2400
    // the ratios are 1 and 1.25, so the scale is 1 and the canvas becomes 2400 units high.
    return std::min(fit.x, fit.y);
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& top = Root();
    if (top.renderMode == RenderMode::Overlay) return {};
    // A world canvas without a camera falls back to the main one, while a camera canvas without
    // one returns empty.
    return top.renderMode == RenderMode::World && !top.worldCamera ? Camera::Main() : top.worldCamera;
}

Vector2 Canvas::WorldToScreen(Vector3 point) const {
    const auto camera = ViewCamera();
    return camera ? camera->WorldToScreenPoint(point) : point;
}

std::optional<Vector2> Canvas::ScreenToLocal(const SceneObject& object, Vector2 screenPoint) const {
    const auto camera = ViewCamera();
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}};
    const Matrix4& pose = object.LocalToWorld();
    // Solves for the point that is both on the ray and in the object's plane. The columns are the
    // object's x and y axes, with their scale, and the ray's direction, so the first two results
    // are local coordinates and the third is dropped.
    const glm::mat3 axes{Vector3(pose[0]), Vector3(pose[1]), ray.direction};
    // The determinant vanishes when the plane is seen edge on or an axis is scaled to zero, and
    // then there is no single point.
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    return Vector2(glm::inverse(axes) * (ray.origin - object.Position()));
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::World || !IsRoot()) return;
    const auto camera = ViewCamera();
    const Vector2 pixels = PixelsToFill(camera);
    const Vector2 size = pixels / ScaleFactor();
    if (size != Rectangle().Size()) Rectangle().SetSize(size);

    SceneObject& object = Owner();
    if (camera) {
        const SceneObject& eye = camera->Owner();
        object.SetPosition(eye.Position() + eye.Forward() * planeDistance);
        object.SetRotation(eye.Rotation());
    } else {
        object.SetPosition({pixels / 2.0F, 0});
    }
    // Makes the canvas's height in units span the visible height. For an overlay this comes to
    // ScaleFactor.
    object.SetLocalScale((camera ? ViewHeightAt(*camera, planeDistance) : pixels.y) / size.y);
}

void Canvas::PassDown(CanvasContext& context) const {
    context.isShown = context.isShown && IsEnabled();
    // The topmost canvas sorts by itself even without the override, so sortedWith is set for
    // everything under a canvas.
    if (overrideSorting || !context.sortedWith) context.sortedWith = this;
    // Without a raycaster of its own, the canvas leaves the inherited value as it is.
    if (const auto raycaster = Owner().GetComponent<GraphicRaycaster>()) context.hasRaycaster = raycaster->IsEnabled();
}

void Canvas::OnCreated() {
    CanvasElement::OnCreated();
    *root = nullptr;
    Canvases::Get().Add(*this);
    FitToScreen();
}

}  // namespace Zelmor
