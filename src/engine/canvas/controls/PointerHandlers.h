#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// Positions are in screen pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    /// The movement since the last event of this finger.
    Vector2 delta;
    int fingerId = 0;
};

/// Mixed into a component that hears presses. They go to the nearest object at or above the hit graphic that has an
/// enabled handler, and there to every handler in component order.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the finger is still on the object and no drag began, on this object or another.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~IPointerHandler() = default;
};

/// Mixed into a component that hears drags. Its object is found in the same way, apart from that of the press.
class IDragHandler {
public:
    /// The finger went down.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    /// The finger has moved far enough; `delta` is the whole way from the press.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

template <class Handler>
using PointerMessage = void (Handler::*)(const PointerEvent& event);

/// Calls every active and enabled handler on the object.
void SendPointerEvent(const Ref<SceneObject>& object, PointerMessage<IPointerHandler> message,
                      const PointerEvent& event);
void SendPointerEvent(const Ref<SceneObject>& object, PointerMessage<IDragHandler> message, const PointerEvent& event);

/// The nearest object, from this one upward, that has an active and enabled handler.
Ref<SceneObject> FindPointerHandler(const Ref<SceneObject>& object);
Ref<SceneObject> FindDragHandler(const Ref<SceneObject>& object);

}  // namespace Zelmor
