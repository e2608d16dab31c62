/*
 * Packs local dates into 64-bit numbers and unpacks them by way of UTC, with an offset that is
 * either fixed or asked of the system for the instant.
 */
#include "engine/device/TimeZone.h"

#include <ctime>

namespace Zelmor {
namespace {

constexpr std::int64_t kLocalBit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;
constexpr std::int64_t kTicksMask = kTicksCeiling - 1;

}  // namespace

// East of Greenwich the first hours of year 1 lie before UTC's zero. Their ticks wrap round within the 62 bits.
std::int64_t TimeZone::ToBinary(DateTime local) const {
    const std::int64_t utcTicks = local.Ticks() - OffsetAt(ToUtc(local)).ticks;
    return (utcTicks & kTicksMask) | kLocalBit;
}

std::optional<DateTime> TimeZone::FromBinary(std::int64_t binary) const {
    TimeSpan span{binary & kTicksMask};
    if ((binary & kLocalBit) != 0) {
        // At two hours ahead of UTC, 01:00 on the first day is stored as 2^62 less one hour; the
        // subtraction makes it minus one hour again.
        if (span.ticks > kTicksCeiling - TimeSpan::kTicksPerDay) span.ticks -= kTicksCeiling;
        span = span + OffsetAt(DateTime() + span);
    }
    // Checked after the offset is added, since the UTC ticks alone may be negative for a valid
    // local date.
    if (span.ticks < 0 || span.ticks > DateTime::Max().Ticks()) return {};
    return DateTime() + span;
}

TimeSpan TimeZone::OffsetAt(DateTime utc) const {
    if (fixedOffset) return *fixedOffset;
    const std::time_t instant = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&instant, &local);
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

}  // namespace Zelmor
