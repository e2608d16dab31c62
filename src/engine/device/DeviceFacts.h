#pragma once

#include <optional>
#include <string>

namespace Zelmor {

enum class Platform { Desktop, Android, IOS };

struct LocationReading {
    float latitude = 0;
    float longitude = 0;
    float altitude = 0;            // metres
    float horizontalAccuracy = 0;  // metres
    double timestamp = 0;          // seconds since 1970
};

/// What the device says of itself. The defaults are a desktop's.
struct DeviceFacts {
    std::string locale = "en";  // "fr", "zh_CN", "pt-BR"
    Platform platform = Platform::Desktop;
    int systemLevel = 30;  // Android's API level
    float dpi = 200;
    bool isOnline = true;
    bool supportsVibration = true;
    std::optional<LocationReading> location;  // none without a receiver
    float secondsToLocate = 1.5F;
};

}  // namespace Zelmor
