#pragma once

#include "engine/scene/World.h"
#include "framework/events/ITXGameEvent.h"

namespace Zelmor {

/// Puts a listener for `channel` on `host` and returns its response, to be bound:
///
///     Listen(panel->Owner(), channels.levelCompleted).Add(panel, &UIPanelSuccess::OnLevelCompleted);
///
/// The listener is of the class that the channel names as its `Listener`.
template <class Channel>
auto& Listen(const Ref<SceneObject>& host, const Ref<Channel>& channel) {
    Ref<typename Channel::Listener> listener;
    World::Author([&] {
        listener = host->AddComponent<typename Channel::Listener>();
        listener->gameEvent = channel;
    });
    return listener->response;
}

}  // namespace Zelmor
