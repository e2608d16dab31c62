/*
 * Delivers pointer messages to the components of an object and finds the nearest object upward
 * that can take them. Presses and drags share the same templates, and `AsRunning` decides for both
 * what counts as a handler.
 */
#include "engine/canvas/controls/PointerHandlers.h"

#include "engine/core/Errors.h"

namespace Zelmor {
namespace {

template <class Handler>
Handler* AsRunning(const Ref<Component>& component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.Get()) : nullptr;
}

template <class Handler>
void Send(const Ref<SceneObject>& object, PointerMessage<Handler> message, const PointerEvent& event) {
    // Object, count and component are read anew each turn, because a handler may destroy the
    // object or change its components. One that an earlier handler disabled is skipped.
    for (int index = 0; object && index < Count(object->Components()); ++index) {
        Handler* handler = AsRunning<Handler>(object->Components()[index]);
        if (handler) Guarded(typeid(*handler), [&] { (handler->*message)(event); });
    }
}

// Starts at the object itself and ends empty if nothing up to the root has a running handler.
template <class Handler>
Ref<SceneObject> Find(Ref<SceneObject> object) {
    while (object && std::ranges::none_of(object->Components(), AsRunning<Handler>)) object = object->Parent();
    return object;
}

}  // namespace

void SendPointerEvent(const Ref<SceneObject>& object, PointerMessage<IPointerHandler> message,
                      const PointerEvent& event) {
    Send(object, message, event);
}

void SendPointerEvent(const Ref<SceneObject>& object, PointerMessage<IDragHandler> message, const PointerEvent& event) {
    Send(object, message, event);
}

Ref<SceneObject> FindPointerHandler(const Ref<SceneObject>& object) {
    return Find<IPointerHandler>(object);
}

Ref<SceneObject> FindDragHandler(const Ref<SceneObject>& object) {
    return Find<IDragHandler>(object);
}

}  // namespace Zelmor
