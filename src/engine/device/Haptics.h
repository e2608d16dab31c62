#pragma once

namespace Zelmor {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The device's motor, with no switch and no rate limit.
class Haptics {
public:
    static void Play(HapticKind kind);
};

}  // namespace Zelmor
