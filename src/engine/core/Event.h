#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <list>

#include "engine/core/Bind.h"
#include "engine/core/Transient.h"

namespace Zelmor {

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes every subscription of this owner.
    void RemoveAll(const Ref<Object>& owner);
    void Clear();
    bool HasListeners() const;

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    using Thunk = std::function<void(const void* arguments)>;

    template <class Callee>
    static MethodKey KeyOf(const Callee& callee) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Callee>) std::memcpy(key.data(), &callee, sizeof callee);
        return key;
    }

    void Subscribe(Thunk thunk);
    void Subscribe(const Ref<Object>& owner, MethodKey method, Thunk thunk);
    void Unsubscribe(const Ref<Object>& owner, MethodKey method);
    void Dispatch(const void* arguments);

private:
    struct Subscription {
        Thunk thunk;
        Ref<Object> owner;
        MethodKey method{};
        bool hasOwner = false;
        bool isRemoved = false;

        bool IsOver() const { return isRemoved || (hasOwner && !owner); }
    };

    void Sweep();

    std::list<Subscription> subscriptions;  // a list, so that a running callback stays put when another is added
    Transient<int> raisesUnderWay;
};

/// A multicast list. Listeners run in subscription order, inactive ones too, and leave with their owner. It is safe
/// to change while raised: a listener added meanwhile waits for the next raise, a removed one is not called.
template <class... Args>
class Event : public EventBase {
public:
    /// Takes what `Bind` takes: `Add(this, &Shop::Refresh)`, `Add(channel, &TXGameEvent::Raise)`.
    template <class Owner, class Callee, class... Bound>
    void Add(Owner&& owner, Callee callee, Bound... bound) {
        Subscribe(Ref(owner), KeyOf(callee), Unpacking(Bind(owner, callee, bound...)));
    }

    /// A listener without an owner stays for as long as the event does. It captures handles, never `this`.
    template <std::invocable<Args...> Listener>
    void Add(Listener listener) {
        Subscribe(Unpacking(std::move(listener)));
    }

    /// Removes the latest subscription of this method on this owner, if there is one.
    template <class Owner, class Method>
    void Remove(Owner&& owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        Unsubscribe(Ref(owner), KeyOf(method));
    }

    void Invoke(Args... args) {
        const Arguments arguments{args...};
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Listener>
    static Thunk Unpacking(Listener listener) {
        return [listener = std::move(listener)](const void* arguments) mutable {
            std::apply(listener, *static_cast<const Arguments*>(arguments));
        };
    }
};

}  // namespace Zelmor
