/*
 * Ties a button to rewarded videos: a click asks for a video, and its result goes out through two
 * events. News of a loaded video arrives through a virtual method, which the delayed kind extends
 * to start its countdown.
 */
#include "rewards/buttons/ButtonRV.h"

#include "engine/canvas/controls/Button.h"
#include "framework/meta_analytics/AnalyticsFacade.h"
#include "framework/time/Delay.h"
#include "publisher/Publisher.h"

namespace Zelmor {

void ButtonRV::StartStep() {
    AnalyticsFacade::AttachObservable(*this);
    Publisher::RewardedVideoLoaded().Add(this, &ButtonRV::OnRewardedVideoLoadComplete);
}

void ButtonRV::OnDisable() {
    // The exchange also zeroes the count, so each appearance is judged by itself.
    if (std::exchange(playedAdCount, 0) == 0 && !Publisher::IsRewardedVideoAvailable()) {
        Publisher::TrackCustomEvent("no_rv");
    }
}

void ButtonRV::OnDestroy() {
    AnalyticsFacade::DettachObservable(*this);
}

void ButtonRV::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // Interactivity was tested above, so a listener that locks the button here doesn't stop the
    // video.
    ButtonHandler::OnPointerClick(event);
    Publisher::ShowRewardedVideo(Bind(this, &ButtonRV::OnRewardedVideoCompleted), "MarrowbyPackageRewardedButton");
    ++playedAdCount;
}

void ButtonRV::OnRewardedVideoCompleted(bool completed) {
    onRVCompleted.Invoke(*this, completed);
    OnRVEnded.Invoke(completed);
}

void ButtonRVDelayed::OnEnable() {
    if (!delay) return;
    if (delay->delay <= 0) {
        // Without a delay there is nothing to count down, so the countdown's object is hidden.
        delay->Owner().SetActive(false);
    } else if (Publisher::IsRewardedVideoAvailable()) {
        StartCountdown();
    }
}

void ButtonRVDelayed::OnDisable() {
    hasCountdownStarted = false;
    if (!delay) return;
    delay->ResetCountdown();
    delay->DelayEnded.RemoveAll(this);
}

void ButtonRVDelayed::OnRewardedVideoLoadComplete(bool isLoaded) {
    ButtonRV::OnRewardedVideoLoadComplete(isLoaded);
    if (isLoaded && delay && delay->delay > 0 && IsActiveAndEnabled()) StartCountdown();
}

void ButtonRVDelayed::StartCountdown() {
    // Both appearing and a loaded video lead here. The flag keeps the second call from restarting
    // the countdown and adding the listener twice.
    if (std::exchange(hasCountdownStarted, true)) return;
    delay->StartCountdown();
    delay->DelayEnded.Add(this, &ButtonRVDelayed::OnDelayEnded);
}

void ButtonRVDelayed::OnDelayEnded() const {
    if (button) button->interactable = false;
}

}  // namespace Zelmor
