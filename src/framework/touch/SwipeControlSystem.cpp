/*
 * Passes finger events on to its own listeners and turns swipes from pixels into world units.
 * `StartStep` takes the scale once, from the main camera, and `OnSwipe` divides by it.
 */
#include "framework/touch/SwipeControlSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

void SwipeControlSystem::StartStep() {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 position = Owner().Position();
    screenToWorldCoef = camera->WorldToScreenPoint(position + kRight).x - camera->WorldToScreenPoint(position).x;
}

void SwipeControlSystem::OnGameHasStarted(bool started) {
    // Unbinding first keeps a repeated start from binding the handlers twice.
    for (auto* event : {&Input::FingerDown(), &Input::FingerUp(), &Input::FingerSwipe()}) event->RemoveAll(this);
    if (!started) return;
    Input::FingerDown().Add(this, [this] { onMoveStart.Invoke(); });
    Input::FingerUp().Add(this, [this] { onMoveEnd.Invoke(); });
    Input::FingerSwipe().Add(this, &SwipeControlSystem::OnSwipe);
}

void SwipeControlSystem::OnSwipe(const Finger& finger) {
    // At 100 pixels per unit, a swipe of 50 gives 0.5 before the speed factor. A scale of 0 would
    // divide by zero, so no move is sent.
    if (screenToWorldCoef != 0) onMove.Invoke(finger.SwipeDelta() / screenToWorldCoef * fingerSpeedCoef);
}

}  // namespace Zelmor
