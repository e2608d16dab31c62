/*
 * Offers channels built on an `Event` member instead of a listener list. Code can subscribe to
 * `action` itself, or a `DelegateListener` joins it while enabled and passes each call on to its
 * bound response. The aliases at the end cover one to three arguments.
 */
#pragma once

#include "engine/core/Log.h"
#include "framework/events/ITXGameEvent.h"

namespace Zelmor {

template <class... Args>
class DelegateListener;

/// A channel that code can subscribe to directly. Unlike `ITXGameEvent`, it calls the first subscriber first.
template <class... Args>
class DelegateChannel : public Asset {
public:
    using Listener = DelegateListener<Args...>;

    Event<Args...> action;

    /// With nobody subscribed, it logs an error.
    void Raise(Args... args) {
        // The return ends the method here, so an empty channel gets no further than the log.
        if (!action.HasListeners()) return Log::Error("The channel \"{}\" was raised with nobody subscribed", name);
        action.Invoke(args...);
    }
};

template <class... Args>
class DelegateListener : public ITXGameEventListener {
public:
    Ref<DelegateChannel<Args...>> gameEvent;
    Event<Args...> response;

    // Adding and removing name the same object and method, so disabling takes off what enabling
    // added and leaves other subscribers alone.
    void OnEnable() override { gameEvent->action.Add(this, &DelegateListener::ActionCalled); }
    void OnDisable() override { gameEvent->action.Remove(this, &DelegateListener::ActionCalled); }

private:
    void ActionCalled(Args... args) { response.Invoke(args...); }
};

template <class T>
using TXGameEventT = DelegateChannel<T>;
template <class T0, class T1>
using TXGameEventT0T1 = DelegateChannel<T0, T1>;
template <class T0, class T1, class T2>
using TXGameEventT0T1T2 = DelegateChannel<T0, T1, T2>;

template <class T>
using TXGameEventListenerT = DelegateListener<T>;
template <class T0, class T1>
using TXGameEventListenerT0T1 = DelegateListener<T0, T1>;
template <class T0, class T1, class T2>
using TXGameEventListenerT0T1T2 = DelegateListener<T0, T1, T2>;

}  // namespace Zelmor
