#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class ITXGameEventListener : public Component {};

/// The listener list of a channel, whatever the channel carries.
class EventChannel : public Asset {
public:
    void RegisterListener(ITXGameEventListener& listener);
    /// Does nothing for a listener that is not registered.
    void UnregisterListener(ITXGameEventListener& listener);

protected:
    /// Visits, last registered first, each listener that is registered now and still is at its turn.
    template <class Visit>
    void ForEachListener(Visit visit) {
        const RaiseScope scope(*this);
        for (auto index = eventListeners.size(); index-- > 0;) {
            if (ITXGameEventListener* listener = eventListeners[index].Get()) visit(*listener);
        }
    }

private:
    /// While a raise is under way, listeners that leave keep their place as empty handles.
    struct RaiseScope {
        explicit RaiseScope(EventChannel& channel) : channel(channel) { ++channel.raisesUnderWay; }
        ~RaiseScope() {
            --channel.raisesUnderWay;
            channel.CloseGaps();
        }

        EventChannel& channel;
    };

    void CloseGaps();

    std::vector<Ref<ITXGameEventListener>> eventListeners;
    int raisesUnderWay = 0;
};

template <class... Args>
class ChannelListener;

/// A channel: an asset that code raises without knowing who listens.
template <class... Args>
class ITXGameEvent : public EventChannel {
public:
    using Listener = ChannelListener<Args...>;

    void Raise(Args... args) {
        ForEachListener(
            [&](ITXGameEventListener& listener) { static_cast<Listener&>(listener).OnEventRaised(args...); });
    }
    void Invoke(Args... args) { Raise(args...); }
};

/// Runs its bound response whenever its channel is raised, for as long as it is enabled.
template <class... Args>
class ChannelListener : public ITXGameEventListener {
public:
    Ref<ITXGameEvent<Args...>> gameEvent;
    Event<Args...> response;

    void OnEnable() override { gameEvent->RegisterListener(*this); }
    void OnDisable() override { gameEvent->UnregisterListener(*this); }
    void OnEventRaised(Args... args) { response.Invoke(args...); }
};

}  // namespace Zelmor
