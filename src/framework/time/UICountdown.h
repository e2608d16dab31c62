#pragma once

#include <string>

#include "engine/core/Transient.h"
#include "engine/device/Calendar.h"
#include "engine/scene/Component.h"
#include "framework/time/Timer.h"

namespace Zelmor {

class Text;

/// Shows the time left until an end date, which can outlive the run in the file store.
class UICountdown : public Component {
public:
    Event<> OnCountdownEnded;
    /// Its key in the file store.
    std::string buttonKey;
    Ref<Text> countdownDisplayText;
    bool saveThisCountdown = true;
    float tickPeriod = 1;  // seconds between two updates of the text

    /// Takes a saved countdown up again, or ends one that ran out meanwhile.
    void StartStep() override;

    void StartCountdown();
    void StopCountdown() { timer->ForceStop(); }
    /// Ends it now.
    void ResetCountdown();
    bool IsCountdownRunning() const { return Calendar::Now() < endDate; }

    DateTime GetEndDate() const { return endDate; }
    void SetEndDate(DateTime date) { endDate = date; }
    void ResetEndDate() { endDate = Calendar::Now(); }
    void SetEndDateForTomorrow() { endDate = Calendar::Today().AddDays(1); }
    void AddTimeSpan(TimeSpan span) { endDate = endDate + span; }
    void AddDays(double days) { endDate = endDate.AddDays(days); }
    void AddHours(double hours) { endDate = endDate.AddHours(hours); }
    void AddMinutes(double minutes) { endDate = endDate.AddMinutes(minutes); }
    void AddSeconds(double seconds) { endDate = endDate.AddSeconds(seconds); }

private:
    void NewTick();
    void ShowTimeLeft() const;
    void SaveEndDate() const;
    void SaveIsWaiting(bool isWaiting) const;
    std::string WaitingKey() const { return buttonKey + "_waitForDelay"; }

    DateTime endDate = Calendar::Now();
    Transient<LoopingTimer> timer;
};

}  // namespace Zelmor
