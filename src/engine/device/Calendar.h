#pragma once

#include "engine/core/Service.h"
#include "engine/device/TimeZone.h"

namespace Zelmor {

/// By default a simulated calendar, so that a run can be repeated.
struct CalendarSettings {
    /// The local time at launch, from which the calendar advances with the frames. Without one it is the system's
    /// clock.
    std::optional<DateTime> launchTime = DateTime(2026, 3, 10, 18);
    TimeZone zone = TimeZone::Fixed({TimeSpan::kTicksPerHour});

    static CalendarSettings OfSystem() { return {std::nullopt, TimeZone::OfSystem()}; }
};

/// The date and the time of day.
class Calendar : public Service<Calendar> {
public:
    explicit Calendar(const CalendarSettings& settings) : settings(settings) {}

    static DateTime Now() { return Zone().ToLocal(UtcNow()); }
    static DateTime Today() { return Now().Date(); }
    static DateTime UtcNow();
    static const TimeZone& Zone() { return Get().settings.zone; }

    /// Moves the calendar, forwards or back, as if the device had slept or its clock were set.
    static void Jump(TimeSpan span) { Get().jumped = Get().jumped + span; }

private:
    CalendarSettings settings;
    TimeSpan jumped;
};

}  // namespace Zelmor
