/*
 * Keeps the play counters in the file store and drives the running timers. Creation counts a
 * session and, when the stored date is not today, opens a new day. Timers are listed by
 * `AddTimer`, advanced in `ONFixedUpdate`, and taken out by emptying their slot, which a timer may
 * cause from within its own update.
 */
#include "framework/time/TimeManager.h"

#include "engine/core/Time.h"
#include "engine/device/Calendar.h"
#include "framework/storage/BinaryPrefs.h"
#include "framework/time/Timer.h"

namespace Zelmor {
namespace {

constexpr std::string_view kLastDayKey = "TimeManager_LastDay";
constexpr std::string_view kDayCountKey = "TimeManager_DayCount";
constexpr std::string_view kSessionCountKey = "TimeManager_SessionCount";
constexpr std::string_view kDailySessionCountKey = "TimeManager_DailySessionCount";

bool IsNewDay() {
    const std::optional<DateTime> lastDay = DateTime::FromOleDate(BinaryPrefs::GetDouble(kLastDayKey));
    // A stored value that gives no date counts as a new day.
    return !lastDay || lastDay->Date() != Calendar::Today();
}

void MarkToday() {
    BinaryPrefs::SetDouble(kLastDayKey, Calendar::Now().ToOleDate());
}

/// Whole units, and one more when at least a second is left over.
std::int64_t RoundedUp(TimeSpan span, std::int64_t ticksPerUnit) {
    // 25 hours in days give 1 and an hour left over, so 2; 24 hours and half a second give 1.
    return span.ticks / ticksPerUnit + (span.ticks % ticksPerUnit >= TimeSpan::kTicksPerSecond ? 1 : 0);
}

}  // namespace

int TimeManager::DayCount() {
    return BinaryPrefs::GetInt(kDayCountKey, 1);
}

int TimeManager::SessionCount() {
    return BinaryPrefs::GetInt(kSessionCountKey);
}

int TimeManager::DailySessionCount() {
    return BinaryPrefs::GetInt(kDailySessionCountKey);
}

void TimeManager::ResetValues() {
    // With today marked, another creation on the same day adds a session but no day.
    MarkToday();
    for (const std::string_view key : {kDayCountKey, kDailySessionCountKey, kSessionCountKey})
        BinaryPrefs::SetInt(key, 1);
}

void TimeManager::IncreaseDayCountExternal() {
    MarkToday();
    BinaryPrefs::Increment(kDayCountKey);
    BinaryPrefs::SetInt(kDailySessionCountKey, 0);
}

std::string TimeManager::GetCountdownDisplayValue(DateTime startDate, DateTime endDate) const {
    const TimeSpan left = endDate - startDate;
    // The comparison is strict, so exactly one day falls through and reads "24h", and exactly one
    // minute reads "60s".
    if (left.TotalDays() > 1) return std::to_string(RoundedUp(left, TimeSpan::kTicksPerDay)) + suffixDays;
    if (left.TotalHours() > 1) return std::to_string(RoundedUp(left, TimeSpan::kTicksPerHour)) + suffixHours;
    if (left.TotalMinutes() > 1) return std::to_string(RoundedUp(left, TimeSpan::kTicksPerMinute)) + suffixMinutes;
    if (left.TotalSeconds() > 1) return std::to_string(ToInt(left.TotalSeconds())) + suffixSeconds;
    return "";
}

void TimeManager::OnCreated() {
    // A first session resets the balances, so a lost or damaged count must not pass for one.
    const bool hasPlayedBefore = BinaryPrefs::HasKey(kLastDayKey);
    BinaryPrefs::Increment(kSessionCountKey, hasPlayedBefore ? 1 : 0);
    // This comes after the lookup above, because `MarkToday` writes that same key, and before the
    // daily count goes up, because it sets that count to 0.
    if (IsNewDay()) IncreaseDayCountExternal();
    BinaryPrefs::Increment(kDailySessionCountKey);
}

void TimeManager::AddTimer(Timer& timer) {
    if (std::ranges::find(timers, Ref(timer)) == timers.end()) timers.emplace_back(timer);
}

void TimeManager::RemoveTimer(Timer& timer) {
    // Erasing here would shift the later timers during a step, and the loop in `ONFixedUpdate`
    // would skip one.
    std::ranges::replace(timers, Ref(timer), Ref<Timer>());
}

void TimeManager::ONFixedUpdate() {
    std::erase(timers, Ref<Timer>());
    // Handlers may start timers meanwhile. The fixed count leaves those for the next step, and an
    // index survives the growth of the vector.
    const std::size_t listedCount = timers.size();
    for (std::size_t index = 0; index < listedCount; ++index) {
        if (Timer* timer = timers[index].Get()) Guarded(typeid(Timer), [timer] { timer->Update(Time::FixedStep()); });
    }
}

}  // namespace Zelmor
