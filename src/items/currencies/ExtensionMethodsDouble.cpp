/*
 * Shortens a number by working on its decimal digits as text, not by dividing, so the cut cannot
 * round up. `WholeDigits` writes the number out, `ToShortString` keeps the first three digits and
 * places the point, and `Unit` names the power of a thousand.
 */
#include "items/currencies/ExtensionMethodsDouble.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Scalar.h"

namespace Zelmor {
namespace {

/// One letter for each power of a thousand, from the first.
constexpr std::string_view kStringUnits = "kmbtqQuUsSpPoOnNdDgGhHlLiIjJnNcCxXwWyYzZ";
constexpr int kShownDigits = 3;
constexpr int kLetterCount = 26;

// Expects 1 or more: 1 gives "k". Past the last letter of the table the count starts again from 0,
// which gives "aa".
std::string Unit(int powerOfThousand) {
    const int index = powerOfThousand - 1;
    return index < Count(kStringUnits) ? std::string(1, kStringUnits[index]) : GetNewIndex(index - Count(kStringUnits));
}

/// Only a double's first 15 digits are true: written out exactly, 1e23 would start with nines.
std::string WholeDigits(double whole) {
    // Fourteen decimals and the leading digit make the 15.
    const std::string scientific = fmt::format("{:.14e}", whole);
    const std::size_t exponentAt = scientific.find('e');
    std::string digits = scientific[0] + scientific.substr(2, exponentAt - 2);
    // The exponent plus one is the number of whole digits. For 1234 it is 3, so 15 digits are cut
    // to "1234"; for 1e23 zeros fill the text up to 24.
    digits.resize(std::stoul(scientific.substr(exponentAt + 1)) + 1, '0');
    return digits;
}

}  // namespace

std::string ToShortString(double value) {
    if (std::isnan(value) || value < 1) return "0";
    if (std::isinf(value)) return "Inf";

    // The fraction is rounded before any digit is cut, so 999.6 becomes 1000 and shows as "1.00k".
    std::string digits = WholeDigits(std::round(value));
    const int length = Count(digits);
    if (length <= kShownDigits) return digits;
    digits.resize(kShownDigits);
    // 12345 has five digits, so the point goes after 5 % 3 = 2: "12.3k". 123456 leaves no
    // remainder and needs no point; taking one off the length below keeps it at "123k" rather than
    // moving it on to "m".
    if (length % kShownDigits != 0) digits.insert(length % kShownDigits, ".");
    return digits + Unit((length - 1) / kShownDigits);
}

// Two letters reach from 0 to 675; 27 gives "bb".
std::string GetNewIndex(int index) {
    return {static_cast<char>('a' + index / kLetterCount), static_cast<char>('a' + index % kLetterCount)};
}

}  // namespace Zelmor
