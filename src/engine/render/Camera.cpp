/*
 * Works out a camera's matrices and takes points between the world, the viewport and the screen.
 * Screen points go by way of viewport points and `PixelRect`; viewport points are scaled by
 * `HalfExtentsAt` their distance, so no matrix is inverted.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : RenderWorld::Get().cameras) {
        if (camera->backdrop == Backdrop::Sky && !camera->target) return camera;
    }
    return {};
}

Rect Camera::PixelRect() const {
    // A target is filled whole, whatever `viewport` says.
    if (target) return {{0, 0}, target->PixelSize()};
    const Vector2 screen = Screen::PixelSize();
    return {viewport.min * screen, viewport.max * screen};
}

float Camera::Aspect() const {
    return AspectOf(PixelRect().Size());
}

Matrix4 Camera::ViewMatrix() const {
    // Undoes the object's pose: first its position, then its rotation. The conjugate is the
    // inverse only while the rotation has unit length.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    if (!isOrthographic) return glm::perspective(ViewAngle(), aspect, nearClip, farClip);
    const float halfWidth = orthographicSize * aspect;
    return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = TransformPoint(ViewMatrix(), world);
    const Vector2 halfExtents = HalfExtentsAt(seen.z);
    // In perspective the view shrinks to a point at the camera itself, so the middle stands in for
    // a division by zero.
    if (halfExtents.y == 0) return {0.5F, 0.5F, seen.z};
    // With a 90 degree view and an aspect of 1, x = 5 at distance 10 gives 5 / 10 * 0.5 + 0.5 =
    // 0.75.
    return {Vector2(seen) / halfExtents * 0.5F + 0.5F, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Vector3 seen((Vector2(point) * 2.0F - 1.0F) * HalfExtentsAt(point.z), point.z);
    return Owner().Position() + Owner().TransformDirection(seen);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 point = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.min + Vector2(point) * pixels.Size(), point.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint({(Vector2(point) - pixels.min) / pixels.Size(), point.z});
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClip});
    // Two depths of one pixel give the direction, which suits both projections: an orthographic
    // view is equally wide at both, so its rays are parallel.
    return {origin, Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

bool Camera::Sees(const Bounds& bounds) const {
    return Frustum(ProjectionMatrix(Aspect()) * ViewMatrix()).Touches(bounds);
}

void Camera::OnEnable() {
    RenderWorld::Get().cameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderWorld::Get().cameras, this);
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    const float halfHeight = isOrthographic ? orthographicSize : std::tan(ViewAngle() / 2) * distance;
    return {halfHeight * Aspect(), halfHeight};
}

float Camera::ViewAngle() const {
    // At 0 degrees the view would have no height, and at 180 the tangent of its half has no bound.
    return Clamp(fieldOfView, 1, 179) * kDegreesToRadians;
}

}  // namespace Zelmor
