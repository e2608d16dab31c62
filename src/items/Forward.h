#pragma once

#include "engine/core/Event.h"

namespace Zelmor {

/// Raises `relay`, an event of `owner`, whenever `source` is raised, for as long as the owner lives.
template <class Owner, class... Args>
void Forward(Event<Args...>& source, Owner* owner, Event<Args...>& relay) {
    source.Add(owner, [&relay](const Args&... args) { relay.Invoke(args...); });
}

}  // namespace Zelmor
