/*
 * Turns seconds into ticks and adds or subtracts spans, pinning results beyond 64 bits.
 */
#include "engine/device/TimeSpan.h"

#include <cmath>

namespace Zelmor {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double kLimit = 0x1p63;
    const double exact = seconds * kTicksPerSecond;
    if (std::isnan(exact)) return {};
    // 2^63 is one above the largest tick, so llround gets only values that fit.
    if (std::abs(exact) >= kLimit) return exact < 0 ? Min() : Max();
    return {std::llround(exact)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks)) return ticks < 0 ? Min() : Max();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    // A difference overflows only with operands of opposite sign, so the left one tells the
    // direction.
    if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks)) return ticks < 0 ? Min() : Max();
    return difference;
}

}  // namespace Zelmor
