/*
 * Collects contact events as they arise and tells the components about them later, in one go.
 * `Queue` turns proxies into references to the colliders and body objects, and `Deliver` sorts the
 * events and passes each to both sides. A side's listeners are the components of the collider's
 * object and of its body's object.
 */
#include "engine/physics/simulation/ContactEvents.h"

#include "engine/core/Errors.h"
#include "engine/physics/Collision.h"
#include "engine/physics/simulation/Motion.h"
#include "engine/physics/simulation/Proxy.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

void Call(Component& listener, ContactEvents::Kind kind, Collider& other) {
    switch (kind) {
        case ContactEvents::Kind::CollisionEnter:
            return listener.OnCollisionEnter({other});
        case ContactEvents::Kind::TriggerEnter:
            return listener.OnTriggerEnter(other);
        case ContactEvents::Kind::TriggerStay:
            return listener.OnTriggerStay(other);
        case ContactEvents::Kind::TriggerExit:
            return listener.OnTriggerExit(other);
    }
}

bool IsOn(const Ref<Collider>& collider) {
    return collider && collider->IsActiveAndEnabled();
}

}  // namespace

bool ContactEvents::WantsStay(const Proxy& proxy) {
    const auto wants = [](const SceneObject& object) {
        return std::ranges::any_of(object.Components(), [](const auto& each) { return each->OverridesTriggerStay(); });
    };
    return wants(proxy.collider->Owner()) || (proxy.motion && wants(proxy.motion->body->Owner()));
}

ContactEvents::Side ContactEvents::SideOf(const Proxy& proxy) {
    SceneObject* bodyObject = proxy.motion ? &proxy.motion->body->Owner() : nullptr;
    // Leaves the body's object out when it is also the collider's, or its components would be told
    // twice.
    return {proxy.collider, bodyObject == &proxy.collider->Owner() ? nullptr : bodyObject};
}

// The callers must keep the order of age, for the serials become the sorting key as they come.
void ContactEvents::Queue(Kind kind, const Proxy& older, const Proxy& younger) {
    queue.push_back({{older.serial, younger.serial, kind}, SideOf(older), SideOf(younger)});
}

void ContactEvents::Deliver() {
    // Sorts by older serial, then younger, then kind: (3, 9) comes before (3, 12) and (4, 5), and
    // an enter before a stay of the same pair.
    std::ranges::sort(queue, {}, &Queued::order);
    for (const Queued& event : queue) {
        if (!IsOn(event.older.collider) || !IsOn(event.younger.collider)) continue;
        const Kind kind = std::get<Kind>(event.order);
        Tell(event.older, kind, event.younger.collider);
        Tell(event.younger, kind, event.older.collider);
    }
    queue.clear();
}

void ContactEvents::Tell(const Side& side, Kind kind, const Ref<Collider>& other) {
    if (!side.collider) return;
    // A copy, since a callback may add or remove components while the loop runs.
    audience = side.collider->Owner().Components();
    if (side.bodyObject) std::ranges::copy(side.bodyObject->Components(), std::back_inserter(audience));
    for (const auto& listener : audience) {
        // Asked again before each call, as an earlier listener may have done away with either one.
        if (!listener || !other) continue;
        Component& component = *listener;
        Guarded(typeid(component), [&] { Call(component, kind, *other); });
    }
}

}  // namespace Zelmor
