/*
 * Shows, hides, fades and scales objects on behalf of other components. Both animated fades go
 * through `FadeThen`, which ends by running the plain `EnableCG` or `DisableCG` as its settling
 * step. The scale tweens kill what already runs on the object, set the start scale and only then
 * begin. Changes to a single axis go through `With`, so the other two coordinates keep their
 * values.
 */
#include "framework/utilities/SUtil.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Zelmor {
namespace {

// The lambda runs after this function has returned, so it owns a copy of the handle and both
// actions.
void FadeThen(const Ref<CanvasGroup>& group, float alpha, float duration, Action callback, Action settle) {
    CanvasTween::Fade(group, alpha, duration)
        .OnComplete([group, callback = std::move(callback), settle = std::move(settle)] {
            // The callback comes first and may leave the group's handle empty, so the handle is
            // tested after it and not before. An empty callback is skipped.
            if (callback) callback();
            if (group) settle();
            Tween::Kill(group);
        });
}

}  // namespace

void SUtil::EnableCG(const Ref<CanvasGroup>& group, float alpha, bool interactable, bool blocksRaycasts) {
    group->alpha = alpha;
    group->interactable = interactable;
    group->blocksRaycasts = blocksRaycasts;
    group->Owner().SetActive(true);
}

void SUtil::DisableCG(const Ref<CanvasGroup>& group) {
    if (!group) return;
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
    group->Owner().SetActive(false);
}

void SUtil::EnableCGWithAnim(const Ref<CanvasGroup>& group, float duration, Action callback, float alpha) {
    group->alpha = 0;
    FadeThen(group, alpha, duration, std::move(callback), [group] { EnableCG(group); });
}

void SUtil::DisableCGWithAnim(const Ref<CanvasGroup>& group, float duration, Action callback, float alpha) {
    FadeThen(group, alpha, duration, std::move(callback), [group] { DisableCG(group); });
}

void SUtil::enableAll(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) object->SetActive(true);
}

void SUtil::disableAll(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) object->SetActive(false);
}

Ref<RectTransform> SUtil::rectTransform(const Component& component) {
    return component.Owner().GetComponent<RectTransform>();
}

bool SUtil::IsVisibleFrom(const Renderer& renderer, const Camera& camera) {
    return camera.Sees(renderer.WorldBounds());
}

void SUtil::SetGlobalScale(SceneObject& object, Vector3 worldScale) {
    // With a local scale of 1, the world scale read next is what the parents contribute alone. For
    // a wanted 6 under parents that scale by 2, the local scale becomes 6 / 2 = 3.
    object.SetLocalScale(1);
    const Vector3 inherited = object.WorldScale();
    // An axis whose inherited scale is 0 is divided by 1 instead, which keeps infinities and NaN
    // out of the object's scale.
    object.SetLocalScale(worldScale / glm::mix(inherited, kOne, glm::equal(inherited, kZero)));
}

Tween SUtil::SetAndDoScale(SceneObject& object, float from, float to, float duration) {
    // Killing comes before the start value is set, or a tween still running could overwrite it.
    Tween::Kill(object);
    object.SetLocalScale(from);
    return Tween::Scale(object, to, duration);
}

Tween SUtil::SetAndDoScaleX(SceneObject& object, float from, float to, float duration) {
    return SetAndDoScale(object, Axis::X, from, to, duration);
}

Tween SUtil::SetAndDoScaleY(SceneObject& object, float from, float to, float duration) {
    return SetAndDoScale(object, Axis::Y, from, to, duration);
}

Tween SUtil::SetAndDoScaleZ(SceneObject& object, float from, float to, float duration) {
    return SetAndDoScale(object, Axis::Z, from, to, duration);
}

// The vector is a copy, so the caller's stays as it was: {1, 2, 3} with Y and 9 gives {1, 9, 3}.
// The cast needs `Axis` to number X, Y and Z as 0, 1 and 2.
Vector3 SUtil::With(Vector3 vector, Axis axis, float value) {
    vector[static_cast<int>(axis)] = value;
    return vector;
}

void SUtil::SetLocal(SceneObject& object, Axis axis, float value) {
    object.SetLocalPosition(With(object.LocalPosition(), axis, value));
}

void SUtil::SetScale(SceneObject& object, Axis axis, float scale) {
    object.SetLocalScale(With(object.LocalScale(), axis, scale));
}

Tween SUtil::SetAndDoScale(SceneObject& object, Axis axis, float from, float to, float duration) {
    // This ends tweens on the other axes too: starting X and then Y on one object leaves only Y
    // running.
    Tween::Kill(object);
    SetScale(object, axis, from);
    return Tween::Scale(object, axis, to, duration);
}

}  // namespace Zelmor
