#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Zelmor {

/// Installs the observers of the meta analytics, unless the settings have them off.
class AnalyticsBootStrapper : public Component {
public:
    /// For an SDK that asks how to batch its events.
    struct AnalyticsConfig {
        static int GetMaxNumberOfEventsPerFile() { return 50; }
        static int GetSenderWaitIntervalSeconds() { return 10; }
        static int GetSessionIdRenewalIntervalSeconds() { return 300; }
        static std::vector<std::string> EnabledEvents() { return {}; }
    };

    void OnCreated() override;
};

}  // namespace Zelmor
