#pragma once

#include "engine/device/DeviceFacts.h"

namespace Zelmor {

enum class LocationStatus { Stopped, Initializing, Running, Failed };

/// The device's location service. Once started it takes `DeviceFacts::secondsToLocate` to run, or to fail where there
/// is no receiver.
class Location {
public:
    static void Start();
    static void Stop();
    static LocationStatus Status();
    /// All zero where there is no receiver.
    static LocationReading LastReading();
};

}  // namespace Zelmor
