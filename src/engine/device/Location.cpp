/*
 * Stands in for a receiver with a clock: the start time is the sole state, and the status is
 * worked out from it and the device facts whenever it is asked for.
 */
#include "engine/device/Location.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace Zelmor {
namespace {

PerRun<std::optional<double>> startedAt;

}  // namespace

void Location::Start() {
    // A repeated start keeps the first time, so it does not put a running service back to
    // Initializing.
    if (!*startedAt) *startedAt = Time::UnscaledNow();
}

void Location::Stop() {
    startedAt->reset();
}

LocationStatus Location::Status() {
    const std::optional<double> start = *startedAt;
    if (!start) return LocationStatus::Stopped;
    if (Time::UnscaledNow() - *start < Device::Facts().secondsToLocate) return LocationStatus::Initializing;
    return Device::Facts().location ? LocationStatus::Running : LocationStatus::Failed;
}

LocationReading Location::LastReading() {
    return Device::Facts().location.value_or(LocationReading{});
}

}  // namespace Zelmor
