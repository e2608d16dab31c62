/*
 * Plays a vibration by looking up its strength and length in a table, journalling its name and
 * then driving the motor. A device without vibration gets neither the entry nor the rumble.
 */
#include "engine/device/Haptics.h"

#include <array>

#include "engine/device/Device.h"
#include "engine/device/Journal.h"

namespace Zelmor {
namespace {

struct Pulse {
    std::string_view name;
    float strength;
    float seconds;
};

/// In the order of `HapticKind`.
constexpr std::array kPulses{
    Pulse{"Selection", 0.15F, 0.02F},  Pulse{"Success", 0.5F, 0.15F},      Pulse{"Warning", 0.7F, 0.2F},
    Pulse{"Failure", 0.9F, 0.3F},      Pulse{"LightImpact", 0.25F, 0.02F}, Pulse{"MediumImpact", 0.5F, 0.04F},
    Pulse{"HeavyImpact", 1.0F, 0.08F},
};

}  // namespace

void Haptics::Play(HapticKind kind) {
    if (!Device::SupportsVibration()) return;
    // The enum's value is the row index: `Failure` is row 3, strength 0.9 for 0.3 seconds. `at`
    // throws for a kind with no row.
    const Pulse& pulse = kPulses.at(static_cast<std::size_t>(kind));
    Journal::Record(JournalKind::Haptic, pulse.name);
    Device::Get().Outputs().Rumble(pulse.strength, pulse.seconds);
}

}  // namespace Zelmor
