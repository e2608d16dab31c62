/*
 * Converts between a tick count since year 1 and civil dates, text and OLE day numbers. The civil
 * constructor and the arithmetic end in the private constructor, which clamps, so results stay
 * within the supported years. Text is checked first for its layout and then for a real date before
 * a value is built. The OLE conversions mirror each other around 30 December 1899, with the
 * millisecond as their finest unit.
 */
#include "engine/device/DateTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

namespace Zelmor {
namespace {

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::chrono::sys_days kDayAfterLast = std::chrono::year(10'000) / 1 / 1;
// One tick short of the full range, so that the latest value is the last tick of year 9999 and not
// midnight of year 10000.
constexpr TimeSpan kLongestSpan{(kDayAfterLast - kFirstDay).count() * TimeSpan::kTicksPerDay - 1};
constexpr std::int64_t kMillisecondsPerDay = TimeSpan::kTicksPerDay / TimeSpan::kTicksPerMillisecond;

DateTime OleEpoch() {
    return {1899, 12, 30};
}

std::chrono::year_month_day CivilDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

bool HasDateLayout(std::string_view text) {
    constexpr std::string_view kLayout = "0000-00-00 00:00:00";
    // The lengths must match too, so a text that passes has all 19 characters and the fixed
    // offsets in `Parse` stay inside it.
    return std::ranges::equal(text, kLayout, [](char actual, char expected) {
        if (expected == '0') return actual >= '0' && actual <= '9';
        return actual == expected || (expected == ' ' && actual == 'T');
    });
}

}  // namespace

DateTime::DateTime(TimeSpan sinceYearOne) : sinceYearOne(std::clamp(sinceYearOne, TimeSpan(), kLongestSpan)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(
          TimeSpan{(std::chrono::sys_days(CivilDay(year, month, day)) - kFirstDay).count() * TimeSpan::kTicksPerDay +
                   ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond}) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasDateLayout(text)) return {};
    const auto numberAt = [text](std::size_t offset) {
        int number = 0;
        std::from_chars(text.data() + offset, text.data() + text.size(), number);
        return number;
    };
    const int year = numberAt(0);
    const int month = numberAt(5);
    const int day = numberAt(8);
    const int hour = numberAt(11);
    const int minute = numberAt(14);
    const int second = numberAt(17);
    // The layout alone lets through 2026-02-30 and year 0000; chrono accepts a year 0, hence the
    // separate test for it.
    if (year < 1 || !CivilDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return {};
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
    const std::chrono::year_month_day civil = kFirstDay + std::chrono::days(sinceYearOne.Days());
    return fmt::format("{:04}-{:02}-{:02} {}", static_cast<int>(civil.year()), static_cast<unsigned>(civil.month()),
                       static_cast<unsigned>(civil.day()), ToTimeString());
}

std::string DateTime::ToTimeString() const {
    return fmt::format("{:02}:{:02}:{:02}", sinceYearOne.Hours(), sinceYearOne.Minutes(), sinceYearOne.Seconds());
}

// Before the epoch the days count backwards while the time of day still counts forwards: -1.25 is 29 December, 06:00.
std::optional<DateTime> DateTime::FromOleDate(double days) {
    const double wholeDays = std::trunc(days);
    // NaN fails both comparisons and an infinity fails one, so the cast below only meets day
    // counts that fit.
    const bool isInRange = wholeDays >= (DateTime() - OleEpoch()).Days() && wholeDays <= (Max() - OleEpoch()).Days();
    if (!isInRange) return {};
    // Rounding can reach a full day, which the addition below carries into the next midnight.
    const std::int64_t milliseconds = std::llround(std::abs(days - wholeDays) * kMillisecondsPerDay);
    return OleEpoch() + TimeSpan{static_cast<std::int64_t>(wholeDays) * TimeSpan::kTicksPerDay +
                                 milliseconds * TimeSpan::kTicksPerMillisecond};
}

double DateTime::ToOleDate() const {
    const int wholeDays = (Date() - OleEpoch()).Days();
    const std::int64_t milliseconds = TimeOfDay().ticks / TimeSpan::kTicksPerMillisecond;
    const double fraction = static_cast<double>(milliseconds) / kMillisecondsPerDay;
    // 29 December 1899, 06:00 has -1 whole days and a fraction of 0.25, giving -1.25. Adding would
    // give -0.75, which reads back as 30 December, 18:00.
    return wholeDays < 0 ? wholeDays - fraction : wholeDays + fraction;
}

}  // namespace Zelmor
