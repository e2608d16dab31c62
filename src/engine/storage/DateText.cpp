/*
 * Writes dates as numbers in text and reads them back, leaving the step between number and date to
 * `TimeZone` and `DateTime`.
 */
#include "engine/storage/DateText.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/storage/ParseNumber.h"

namespace Zelmor::DateText {

std::string FormatBinary(DateTime date, const TimeZone& zone) {
    return std::to_string(zone.ToBinary(date));
}

std::optional<DateTime> ParseBinary(std::string_view text, const TimeZone& zone) {
    const auto binary = ParseNumber<std::int64_t>(text);
    return binary ? zone.FromBinary(*binary) : std::nullopt;
}

std::string FormatOle(DateTime date) {
    // Without a precision, `{}` writes the shortest digits that read back as the same double.
    return fmt::format("{}", date.ToOleDate());
}

std::optional<DateTime> ParseOle(std::string_view text) {
    std::string withPoint(text);
    // `ParseNumber` knows only the point, so "45000,5" must become "45000.5" first.
    std::ranges::replace(withPoint, ',', '.');
    const auto days = ParseNumber<double>(withPoint);
    return days ? DateTime::FromOleDate(*days) : std::nullopt;
}

}  // namespace Zelmor::DateText
