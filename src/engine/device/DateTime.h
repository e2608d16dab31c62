#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/TimeSpan.h"

namespace Zelmor {

/// What a calendar and a wall clock show, from year 1 to year 9999; arithmetic stops at those ends. It is local time
/// unless a name says UTC. The default one is the earliest: midnight of 1 January of year 1.
class DateTime {
public:
    DateTime() = default;
    /// The parts must make a real date and time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Max() { return DateTime() + TimeSpan::Max(); }
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    /// Reads "2026-03-10 18:00:00", also with a "T" for the space. Nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2026-03-10 18:00:00"
    std::string ToString() const;
    /// "18:00:00"
    std::string ToTimeString() const;

    /// The OLE Automation form: days since 30 December 1899, the fraction being the time of day, good to a
    /// millisecond. Nothing for a number that is no date.
    static std::optional<DateTime> FromOleDate(double days);
    double ToOleDate() const;

    /// Since the earliest date.
    std::int64_t Ticks() const { return sinceYearOne.ticks; }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {Ticks() % TimeSpan::kTicksPerDay}; }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    auto operator<=>(const DateTime&) const =
        default;  // NOLINT(modernize-use-nullptr): it sees the library's 0 in a defaulted comparison
    DateTime operator+(TimeSpan span) const { return DateTime(sinceYearOne + span); }
    DateTime operator-(TimeSpan span) const { return DateTime(sinceYearOne - span); }
    TimeSpan operator-(DateTime earlier) const { return sinceYearOne - earlier.sinceYearOne; }

private:
    explicit DateTime(TimeSpan sinceYearOne);

    TimeSpan sinceYearOne;
};

}  // namespace Zelmor
