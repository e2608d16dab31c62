/*
 * Keeps each object's world matrix and world rotation as a cache that is worked out on demand.
 * Setters change local values and mark the object and its descendants stale, and the next read
 * recomputes from the nearest fresh ancestor down. World-space setters convert into the parent's
 * space and then use the local ones.
 */
#include "engine/scene/ObjectWatcher.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12F ? a / b : 0; };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

}  // namespace

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(localPosition, position) != position) MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation) return;
    // Unit length is what lets the conjugate serve as the inverse elsewhere in the class.
    localRotation = glm::normalize(rotation);
    MarkPoseStale();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkPoseStale();
}

Quaternion SceneObject::Rotation() const {
    if (isPoseStale) RefreshPose();
    return worldRotation;
}

Vector3 SceneObject::WorldScale() const {
    if (!parent) return localScale;
    // This call must come before `worldRotation` is read, since it refreshes both.
    const Matrix4& matrix = LocalToWorld();
    const glm::mat3 axes = glm::mat3_cast(worldRotation);
    // Projecting on the turned axis keeps the sign: a root's child scaled by -2 gives -2, where a
    // length would give 2.
    const auto along = [&](int axis) { return glm::dot(axes[axis], Vector3(matrix[axis])); };
    return {along(0), along(1), along(2)};
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    // The ancestors are undone first, from the root down, then this object's position, rotation
    // and scale. With position 1 and scale 2 on one axis, 5 becomes (5 - 1) / 2 = 2.
    const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void SceneObject::SetWorldScale(Vector3 scale) {
    // At local scale one, `WorldScale` tells what the ancestors contribute. Under a parent scaled
    // by 2, a wanted 6 becomes 6 / 2 = 3.
    SetLocalScale(kOne);
    SetLocalScale(DivideOrZero(scale, WorldScale()));
}

void SceneObject::MarkPoseStale() {
    if (std::exchange(isPoseStale, true)) return;  // then everything below is stale already
    for (ObjectWatcher* watcher : watchers) watcher->OnPoseChanged();
    for (const auto& child : children) child->MarkPoseStale();
}

void SceneObject::RefreshPose() const {
    const Matrix4 local = Compose(localPosition, localRotation, localScale);
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    // The parent's rotation can be read directly because `LocalToWorld` has just refreshed it.
    worldRotation = parent ? parent->worldRotation * localRotation : localRotation;
    isPoseStale = false;
}

}  // namespace Zelmor
