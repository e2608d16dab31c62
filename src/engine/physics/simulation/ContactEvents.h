#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"

namespace Zelmor {

class Collider;
class Component;
class SceneObject;
struct Proxy;

/// The contact callbacks of one step, held back until it is over.
class ContactEvents {
public:
    enum class Kind { CollisionEnter, TriggerEnter, TriggerStay, TriggerExit };

    /// Whether any component that hears of this collider's contacts wants `OnTriggerStay`.
    static bool WantsStay(const Proxy& proxy);

    void Queue(Kind kind, const Proxy& older, const Proxy& younger);
    /// Room for an event from each of so many pairs in one step, and for the components that hear of one.
    void Reserve(int pairs) {
        queue.reserve(pairs);
        audience.reserve(kListeners);
    }
    /// By the colliders' ages. An event is dropped if an earlier one has switched either collider off.
    void Deliver();

private:
    struct Side {
        Ref<Collider> collider;
        Ref<SceneObject> bodyObject;  // empty when it is the collider's own
    };
    struct Queued {
        std::tuple<std::uint64_t, std::uint64_t, Kind> order;
        Side older;
        Side younger;
    };

    static Side SideOf(const Proxy& proxy);
    void Tell(const Side& side, Kind kind, const Ref<Collider>& other);

    static constexpr std::size_t kListeners = 16;  // more than a collider's object and its body's have between them

    std::vector<Queued> queue;
    std::vector<Ref<Component>> audience;
};

}  // namespace Zelmor
