/*
 * Keeps an event's subscriptions and calls them when it is raised. Removal only marks an entry,
 * and `Sweep` erases marked and ownerless entries once no raise is under way, so the iterator in
 * `Dispatch` stays valid while callbacks change the list.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace Zelmor {

void EventBase::RemoveAll(const Ref<Object>& owner) {
    for (Subscription& subscription : subscriptions) {
        if (subscription.hasOwner && subscription.owner == owner) subscription.isRemoved = true;
    }
    Sweep();
}

void EventBase::Clear() {
    for (Subscription& subscription : subscriptions) subscription.isRemoved = true;
    Sweep();
}

bool EventBase::HasListeners() const {
    return !std::ranges::all_of(subscriptions, &Subscription::IsOver);
}

void EventBase::Subscribe(Thunk thunk) {
    subscriptions.push_back({.thunk = std::move(thunk)});
}

void EventBase::Subscribe(const Ref<Object>& owner, MethodKey method, Thunk thunk) {
    // Drops entries of destroyed owners here too, so that an event that is seldom raised does not
    // pile them up.
    Sweep();
    subscriptions.push_back({.thunk = std::move(thunk), .owner = owner, .method = method, .hasOwner = true});
}

void EventBase::Unsubscribe(const Ref<Object>& owner, MethodKey method) {
    const auto latest = std::find_if(subscriptions.rbegin(), subscriptions.rend(), [&](const Subscription& each) {
        return !each.IsOver() && each.owner == owner && each.method == method;
    });
    if (latest != subscriptions.rend()) latest->isRemoved = true;
    Sweep();
}

void EventBase::Dispatch(const void* arguments) {
    ++*raisesUnderWay;
    try {
        auto subscription = subscriptions.begin();
        // The count is fixed before the first call: with two listeners and a third added
        // meanwhile, the loop still ends after two.
        for (auto left = subscriptions.size(); left > 0; --left, ++subscription) {
            if (!subscription->IsOver()) subscription->thunk(arguments);
        }
    } catch (...) {
        // Without this, a throwing listener would leave the count above 0 and `Sweep` would never
        // erase again.
        --*raisesUnderWay;
        throw;
    }
    --*raisesUnderWay;
    Sweep();
}

void EventBase::Sweep() {
    if (*raisesUnderWay == 0) subscriptions.remove_if([](const Subscription& each) { return each.IsOver(); });
}

}  // namespace Zelmor
