/*
 * Lets vibrations through by the player's switch and, for the light kinds, by the real time since
 * the last light pulse that got through.
 */
#include "framework/feedback/HapticHelper.h"

#include "engine/core/Time.h"

namespace Zelmor {
namespace {

constexpr float kLongCap = 0.04F;  // seconds

PerRun<double> lastHaptic;

float SecondsSinceLastPulse() {
    return static_cast<float>(Time::UnscaledNow() - *lastHaptic);
}

}  // namespace

void HapticHelper::Haptic(HapticKind kind) {
    if (*vibrationEnabled) Haptics::Play(kind);
}

bool HapticHelper::canHaptic() {
    return SecondsSinceLastPulse() >= *hapticCap;
}

bool HapticHelper::canHapticLONG() {
    return SecondsSinceLastPulse() >= kLongCap;
}

// A dropped pulse leaves the time stamp alone, so a steady burst still gives one pulse per gap.
void HapticHelper::RateLimited(HapticKind kind) {
    if (!*vibrationEnabled || !canHaptic()) return;
    *lastHaptic = Time::UnscaledNow();
    Haptics::Play(kind);
}

}  // namespace Zelmor
