/*
 * Checks date arithmetic and parsing at their limits, and the calendar that runs on engine time.
 * Dates stop at both ends instead of overflowing, and unreadable input gives an empty result.
 */
#include <gtest/gtest.h>

#include "engine/device/Calendar.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using CalendarTest = EngineTest;

TEST(DateTimeTest, HoldsYearOneAndStopsAtItsEnds) {
    const DateTime yearOne;
    EXPECT_EQ(yearOne.ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(yearOne.Ticks(), 0);
    EXPECT_EQ(yearOne.AddDays(-1), yearOne);
    EXPECT_EQ(DateTime::Max().AddDays(1), DateTime::Max());
    EXPECT_EQ(DateTime::Max().ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2026, 3, 1) - DateTime(2026, 2, 28), TimeSpan::FromDays(1));
    // 2024 is a leap year, so 29 February lies between.
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));
    // Ticks are 100 nanoseconds, counted from the start of year one.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
}

TEST(DateTimeTest, ReadsOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2026-03-10T18:30:05"), DateTime(2026, 3, 10, 18, 30, 5));
    EXPECT_EQ(DateTime::Parse("2026-03-10 18:30:05"), DateTime(2026, 3, 10, 18, 30, 5));
    // A date without a time is refused too, as are days and months that do not exist.
    for (const char* text : {"", "2026-02-30 10:00:00", "2026-03-10", "2026-13-01 00:00:00", "tomorrow"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    EXPECT_EQ(DateTime::FromOleDate(0), DateTime(1899, 12, 30));
    EXPECT_FALSE(DateTime::FromOleDate(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(DateTime::FromOleDate(1e300));
}

TEST_F(CalendarTest, AdvancesWithTheFramesInItsZoneAndJumpsBothWays) {
    const DateTime launch = *settings.calendar.launchTime;
    EXPECT_EQ(Calendar::Now(), launch);
    // The calendar's zone is an hour ahead of UTC.
    EXPECT_EQ(Calendar::UtcNow(), launch.AddHours(-1));
    RunFrames(60);
    EXPECT_NEAR((Calendar::Now() - launch).TotalSeconds(), 1, 0.02);
    EXPECT_EQ(Calendar::Today(), DateTime(2026, 3, 10));

    Calendar::Jump(TimeSpan::FromDays(-400));
    EXPECT_EQ(Calendar::Today(), DateTime(2025, 2, 3));
    // Jumps add up: 400 days back and 401 forward end one day after the launch.
    Calendar::Jump(TimeSpan::FromDays(400 + 1));
    EXPECT_EQ(Calendar::Today(), DateTime(2026, 3, 11));
}

}  // namespace
}  // namespace Zelmor
