/*
 * Computes the current UTC time from either the system clock or a launch time advanced by the
 * frame clock, then shifts it by the accumulated jumps.
 */
#include "engine/device/Calendar.h"

#include <chrono>

#include "engine/core/Time.h"

namespace Zelmor {
namespace {

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

}  // namespace

DateTime Calendar::UtcNow() {
    const Calendar& calendar = Get();
    const auto& [launchTime, zone] = calendar.settings;
    // The unscaled clock keeps the calendar at its pace when the game is slowed or paused through
    // its time scale.
    const DateTime now = launchTime ? zone.ToUtc(*launchTime).AddSeconds(Time::UnscaledNow()) : SystemUtcNow();
    return now + calendar.jumped;
}

}  // namespace Zelmor
