#pragma once

#include <string>
#include <vector>

#include "engine/device/DateTime.h"
#include "framework/components/SingletonBehaviour.h"

namespace Zelmor {

class Timer;

/// Counts the days and the sessions played, each of its creations being one session, and advances the running timers.
class TimeManager : public SingletonBehaviour<TimeManager> {
public:
    std::string suffixDays = "days";
    std::string suffixHours = "h";
    std::string suffixMinutes = "m";
    std::string suffixSeconds = "s";

    /// Distinct days on which the game was started.
    static int DayCount();
    /// 1 throughout the first run after an install.
    static int SessionCount();
    static int DailySessionCount();
    /// As if this were the first session.
    static void ResetValues();
    /// Counts a new day that has had no session yet.
    static void IncreaseDayCountExternal();

    /// Never negative.
    static TimeSpan GetInterval(DateTime startDate, DateTime endDate) {
        return std::max(endDate - startDate, TimeSpan());
    }
    static double GetIntervalSeconds(DateTime startDate, DateTime endDate) {
        return GetInterval(startDate, endDate).TotalSeconds();
    }
    static bool IsDelayExpired(DateTime startDate, DateTime endDate) { return startDate >= endDate; }
    /// The time left in its largest unit, rounded up: "2days", "5h", "30s". Empty for the last second.
    std::string GetCountdownDisplayValue(DateTime startDate, DateTime endDate) const;

    void OnCreated() override;

    /// A timer is listed at most once, and is first advanced by the next step.
    void AddTimer(Timer& timer);
    void RemoveTimer(Timer& timer);
    void ONFixedUpdate();

private:
    std::vector<Ref<Timer>> timers;  // one that leaves keeps its place, as an empty handle, until the next step
};

}  // namespace Zelmor
