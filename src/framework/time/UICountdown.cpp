/*
 * Counts down to a calendar date, so time goes on while the game is closed. The looping timer is
 * just the wake-up call: it runs `NewTick`, which redraws the text and compares the clock with the
 * end date. With saving on, `StartStep` reads the stored date and resumes or ends the countdown.
 */
#include "framework/time/UICountdown.h"

#include "engine/canvas/text/Text.h"
#include "framework/storage/BinaryPrefs.h"
#include "framework/time/TimeManager.h"

namespace Zelmor {

void UICountdown::StartStep() {
    if (buttonKey.empty()) {
        Log::Error("You need to specify a buttonName for the save");
        return;
    }
    if (!saveThisCountdown) return;
    const std::optional<DateTime> savedEnd = DateTime::Parse(BinaryPrefs::GetString(buttonKey));
    if (!savedEnd) return;

    endDate = *savedEnd;
    if (IsCountdownRunning()) {
        StartCountdown();
    } else if (BinaryPrefs::GetBool(WaitingKey())) {
        ResetCountdown();
    }
}

void UICountdown::StartCountdown() {
    SaveEndDate();
    SaveIsWaiting(true);
    // Without this, a restart would leave `NewTick` bound twice and run it twice per loop.
    timer->Looped.RemoveAll(this);
    timer->Looped.Add(this, &UICountdown::NewTick);
    timer->Start(tickPeriod);
    ShowTimeLeft();
}

void UICountdown::ResetCountdown() {
    // The end moves to the present before it is saved, so a later run finds the date already
    // reached.
    ResetEndDate();
    SaveEndDate();
    StopCountdown();
    SaveIsWaiting(false);
    OnCountdownEnded.Invoke();
}

void UICountdown::NewTick() {
    // Drawn before the check, so the final tick leaves an empty text behind.
    ShowTimeLeft();
    if (Calendar::Now() <= endDate) return;
    StopCountdown();
    OnCountdownEnded.Invoke();
    SaveEndDate();
}

void UICountdown::ShowTimeLeft() const {
    if (!countdownDisplayText) return;
    countdownDisplayText->SetText(TimeManager::Instance()->GetCountdownDisplayValue(Calendar::Now(), endDate));
}

void UICountdown::SaveEndDate() const {
    if (saveThisCountdown) BinaryPrefs::SetString(buttonKey, endDate.ToString());
}

void UICountdown::SaveIsWaiting(bool isWaiting) const {
    if (saveThisCountdown) BinaryPrefs::SetBool(WaitingKey(), isWaiting);
}

}  // namespace Zelmor
