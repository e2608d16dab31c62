/*
 * Applies one of the two sets of rates to the device and the clock, or leaves both untouched when
 * the override is off.
 */
#include "framework/services/TXQuennetSettings.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace Zelmor {

void TXQuennetSettings::SetFpsSettigns(bool isOldDevice) const {
    if (!overrideFpsSettings) return;
    const FpsSettings& rates = isOldDevice ? _30fps : _60fps;
    Device::SetTargetFrameRate(rates.targetFrameRate);
    Time::SetFixedStep(rates.fixedDeltaTime);
    Time::SetMaximumFrameTime(rates.maximumDeltaTime);
}

}  // namespace Zelmor
