#pragma once

#include <optional>
#include <string>

#include "engine/device/EventProperties.h"

namespace Zelmor {

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

/// The second analytics service, which records how players get through the levels. It starts with the publisher's SDK.
class ProgressionAnalytics {
public:
    static bool IsInitialized();
    static void Send(ProgressionStatus status, const std::string& appVersion, const std::string& level,
                     std::optional<int> score = {});
};

/// The engine's own analytics.
class EngineAnalytics {
public:
    static void CustomEvent(const std::string& name, const EventProperties& properties);
};

}  // namespace Zelmor
