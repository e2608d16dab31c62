#pragma once

#include "engine/device/DateTime.h"

namespace Zelmor {

/// Turns UTC into local time and back.
class TimeZone {
public:
    /// Always this far ahead of UTC.
    static TimeZone Fixed(TimeSpan offset) { return TimeZone(offset); }
    /// The device's own, with its summer time.
    static TimeZone OfSystem() { return TimeZone(std::nullopt); }

    DateTime ToLocal(DateTime utc) const { return utc + OffsetAt(utc); }
    DateTime ToUtc(DateTime local) const { return local - OffsetAt(local - OffsetAt(local)); }

    /// The 64-bit binary form of a local date: its UTC ticks, with the top bit set.
    std::int64_t ToBinary(DateTime local) const;
    /// With the top bit clear the low 62 bits are the date's ticks as they are. Nothing for a number that is no date.
    std::optional<DateTime> FromBinary(std::int64_t binary) const;

private:
    explicit TimeZone(std::optional<TimeSpan> fixedOffset) : fixedOffset(fixedOffset) {}

    TimeSpan OffsetAt(DateTime utc) const;

    std::optional<TimeSpan> fixedOffset;
};

}  // namespace Zelmor
