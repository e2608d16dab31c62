/*
 * Adds up the unscaled time the device has been online without a break and derives the status from
 * it each frame.
 */
#include "engine/device/ReachabilityVerifier.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace Zelmor {
namespace {

constexpr float kSecondsToVerify = 0.25F;

Reachability StatusAfter(float secondsOnline) {
    if (secondsOnline == 0) return Reachability::Offline;
    return secondsOnline < kSecondsToVerify ? Reachability::PendingVerification : Reachability::NetVerified;
}

}  // namespace

void ReachabilityVerifier::FrameStep() {
    secondsOnline = Device::IsOnline() ? secondsOnline + Time::UnscaledDelta() : 0;
    // The new status is stored before the event fires, so a listener that calls Status() reads the
    // value it was given.
    const Reachability before = std::exchange(status, StatusAfter(secondsOnline));
    if (status != before) statusChanged.Invoke(status);
}

}  // namespace Zelmor
