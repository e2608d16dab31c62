#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Zelmor {

enum class Reachability { Offline, PendingVerification, NetVerified };

/// Confirms that the device's network leads to the internet. The game opens no connection, so a network that has
/// been there for a moment is taken at its word.
class ReachabilityVerifier : public Component {
public:
    Event<Reachability> statusChanged;

    Reachability Status() const { return status; }

    void FrameStep() override;

private:
    Reachability status = Reachability::Offline;
    float secondsOnline = 0;
};

}  // namespace Zelmor
