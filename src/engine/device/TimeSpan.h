#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace Zelmor {

/// A signed length of time, in ticks of 100 ns. Its arithmetic saturates, so an absurd saved date cannot overflow it.
struct TimeSpan {
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

    std::int64_t ticks = 0;

    static constexpr TimeSpan Min() { return {std::numeric_limits<std::int64_t>::min()}; }
    static constexpr TimeSpan Max() { return {std::numeric_limits<std::int64_t>::max()}; }

    /// To the nearest tick; NaN gives zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The whole span in one unit, with its fraction.
    double TotalSeconds() const { return In(kTicksPerSecond); }
    double TotalMinutes() const { return In(kTicksPerMinute); }
    double TotalHours() const { return In(kTicksPerHour); }
    double TotalDays() const { return In(kTicksPerDay); }

    /// The parts that a clock would show: 26.5 hours are 1 day, 2 hours and 30 minutes. Each has the span's sign.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const =
        default;  // NOLINT(modernize-use-nullptr): it sees the library's 0 in a defaulted comparison
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;

private:
    double In(std::int64_t unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }
};

}  // namespace Zelmor
