/*
 * Collects touches, text and keys in one queue and turns them into events when `Deliver` runs.
 * Reports are applied in the order they came, and each touch updates the list of held fingers
 * before listeners hear of it. An up that arrives together with its down holds back the rest of
 * the queue until a later call.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace Zelmor {
namespace {

constexpr float kLongestGesture = 0.3F;  // seconds
constexpr float kShortestSwipe = 0.3F;   // inches

template <class Argument>
void Announce(Event<Argument>& event, const Argument& argument) {
    Guarded(typeid(Input), [&] { event.Invoke(argument); });
}

}  // namespace

void Input::QueueDown(int fingerId, Vector2 position) {
    queue.emplace_back(Touch{Touch::Phase::Down, fingerId, position});
}

void Input::QueueMove(int fingerId, Vector2 position) {
    queue.emplace_back(Touch{Touch::Phase::Move, fingerId, position});
}

void Input::QueueUp(int fingerId, Vector2 position) {
    queue.emplace_back(Touch{Touch::Phase::Up, fingerId, position});
}

void Input::QueueText(std::string text) {
    queue.emplace_back(std::move(text));
}

void Input::QueueKey(Key key) {
    queue.emplace_back(key);
}

void Input::CancelFingers() {
    queue.clear();
    // The fingers stay listed until `Deliver` applies these, so listeners still get their up.
    for (const Finger& finger : fingers) queue.emplace_back(Touch{Touch::Phase::Cancel, finger.id, finger.position});
}

void Input::Deliver() {
    // Aging comes before the queue, so a finger that goes down in this call still has age 0 at its
    // end.
    for (Finger& finger : fingers) {
        finger.previousPosition = finger.position;
        finger.age += Time::UnscaledDelta();
    }
    while (!queue.empty() && !MustWait(queue.front())) {
        // Taken out of the queue before it is applied, since a listener may queue more or clear
        // it.
        const Report report = std::move(queue.front());
        queue.erase(queue.begin());
        std::visit([this](const auto& content) { Apply(content); }, report);
    }
    for (const Finger& finger : fingers) Announce(fingerUpdate, finger);
}

bool Input::MustWait(const Report& report) {
    const auto* touch = std::get_if<Touch>(&report);
    if (!touch || touch->phase != Touch::Phase::Up) return false;
    const Finger* finger = Find(touch->fingerId);
    // Age 0 means that the finger went down in this call. An up for an unknown finger need not
    // wait; `Apply` drops it.
    return finger && finger->age == 0;
}

void Input::Apply(const Touch& touch) {
    const bool isDown = Find(touch.fingerId) != nullptr;
    const bool goesDown = touch.phase == Touch::Phase::Down;
    // Ignores a second down of a held finger, and a move, up or cancel of one that is not held.
    if (isDown == goesDown) return;
    if (goesDown) fingers.push_back({touch.fingerId, touch.position, touch.position, touch.position});

    Finger& finger = *Find(touch.fingerId);
    finger.position = touch.position;
    finger.isCancelled = touch.phase == Touch::Phase::Cancel;
    pointerPosition = fingers.front().position;
    if (goesDown) {
        Announce(fingerDown, finger);
    } else if (touch.phase != Touch::Phase::Move) {
        Lift(finger);
    }
}

void Input::Apply(const std::string& text) {
    Announce(textTyped, text);
}

void Input::Apply(Key key) {
    Announce(keyPressed, key);
}

// Takes a copy, because erasing from `fingers` would invalidate a reference into it. Listeners to
// the up no longer find the finger in the list.
void Input::Lift(Finger finger) {
    std::erase_if(fingers, [&](const Finger& other) { return other.id == finger.id; });
    Announce(fingerUp, finger);
    if (finger.isCancelled || finger.age > kLongestGesture) return;
    // In pixels: at 160 dots per inch a swipe takes at least 48. Only the distance from start to
    // end counts, not the path.
    const bool wentFar = glm::length(finger.SwipeDelta()) >= kShortestSwipe * Device::Dpi();
    Announce(wentFar ? fingerSwipe : fingerTap, finger);
}

Finger* Input::Find(int fingerId) {
    const auto found = std::ranges::find(fingers, fingerId, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

}  // namespace Zelmor
