#pragma once

#include "engine/core/PerRun.h"
#include "engine/device/Haptics.h"

namespace Zelmor {

/// The game's vibrations, under the player's switch. The three light kinds share a rate limit, so that a burst of small
/// events does not blur into one buzz: a pulse that comes too soon is dropped.
class HapticHelper {
public:
    static constexpr float hapticCapDefault = 0.02F;

    static inline PerRun<bool> vibrationEnabled{true};
    /// The least real time between two light pulses, in seconds.
    static inline PerRun<float> hapticCap{hapticCapDefault};

    static void Selection() { RateLimited(HapticKind::Selection); }
    static void LightImpact() { RateLimited(HapticKind::LightImpact); }
    static void MediumImpact() { RateLimited(HapticKind::MediumImpact); }

    static void HeavyImpact() { Haptic(HapticKind::HeavyImpact); }
    static void Success() { Haptic(HapticKind::Success); }
    static void Warning() { Haptic(HapticKind::Warning); }
    static void Failure() { Haptic(HapticKind::Failure); }
    /// Any kind, with no rate limit.
    static void Haptic(HapticKind kind);

    static bool canHaptic();
    /// The same with a longer gap, for spacing out sounds that go with light pulses.
    static bool canHapticLONG();

private:
    static void RateLimited(HapticKind kind);
};

}  // namespace Zelmor
