/*
 * Holds what is common to every publisher SDK: the static calls reach the one service, leave a
 * journal entry where there is something to record, and pass the real work to virtual functions of
 * the derived class. Results come back through a queue that Update empties, so a caller does not
 * hear its answer from inside its own call.
 */
#include "publisher/Publisher.h"

#include "engine/core/Time.h"

namespace Zelmor {
namespace {

void Answer(const Publisher::ResultCallback& callback, bool result) {
    if (callback) callback(result);
}

}  // namespace

void Publisher::OnInitFinished(ResultCallback callback) {
    Publisher& self = Get();
    self.awaitingInit.push_back(std::move(callback));
    // A late subscriber takes the same path as an early one: it joins the waiting list, which is
    // then flushed with the stored result.
    if (self.initResult) self.FinishInit(*self.initResult);
}

void Publisher::ShowBanner() {
    Journal::Record(JournalKind::Ad, "banner");
    Get().PresentBanner();
}

void Publisher::ShowCrossPromo() {
    // The exchange returns the old state, so repeated calls record only the change.
    if (!std::exchange(Get().isCrossPromoShown, true)) Journal::Record(JournalKind::Ad, "cross_promo_shown");
}

void Publisher::HideCrossPromo() {
    if (std::exchange(Get().isCrossPromoShown, false)) Journal::Record(JournalKind::Ad, "cross_promo_hidden");
}

void Publisher::ShowInterstitial(ResultCallback onDone, bool ignoreConditions, const std::string& tag) {
    // Ignoring the conditions skips the question whether an ad is due, but one must still be
    // loaded.
    const bool canShow = IsInterstitialAvailable() && (ignoreConditions || Get().IsInterstitialDue());
    Get().Request(AdFormat::Interstitial, canShow, tag, std::move(onDone));
}

void Publisher::ShowRewardedVideo(ResultCallback onDone, const std::string& placement) {
    Get().Request(AdFormat::RewardedVideo, IsRewardedVideoAvailable(), placement, std::move(onDone));
}

void Publisher::ReportRewardedVideoButtonShown(const std::string& placement) {
    Journal::Record(JournalKind::Ad, "rewarded_button_shown", {{"placement", placement}});
}

void Publisher::OnGameStarted(const std::string& level) {
    TrackCustomEvent("game_started", {{"level", level}});
}

void Publisher::OnGameFinished(bool completed, float score, const std::string& level) {
    TrackCustomEvent("game_finished", {{"completed", completed}, {"score", score}, {"level", level}});
}

void Publisher::TrackCustomEvent(const std::string& name, const EventProperties& properties, const std::string& type,
                                 const std::vector<AnalyticsProvider>& providers) {
    Report({JournalKind::Analytics, name, properties, type}, providers);
}

void Publisher::RequestConsentApplies(ResultCallback onAnswer) {
    // The consent state is read when the queued call runs, not when it is requested.
    Get().Later([onAnswer = std::move(onAnswer)] { Answer(onAnswer, Get().ConsentApplies()); });
}

void Publisher::ShowConsentSettings(Action onClosed) {
    Journal::Record(JournalKind::Ad, "consent");
    Get().PresentConsent([onClosed = std::move(onClosed)] { Get().Later(onClosed); });
}

void Publisher::Update() {
    // The queue is in frame order, so looking at the front is enough. A call queued in frame 10
    // runs in frame 11 at the earliest; one that is added during this loop carries the current
    // frame and ends it.
    while (!queuedCalls.empty() && queuedCalls.front().frame < Time::FrameCount()) {
        // Moved out and removed before it runs, because the call may itself add to the queue.
        const Action call = std::move(queuedCalls.front().call);
        queuedCalls.pop_front();
        Guarded(typeid(Publisher), call);
    }
}

void Publisher::Later(Action call) {
    if (call) queuedCalls.push_back({std::move(call), Time::FrameCount()});
}

void Publisher::FinishInit(bool succeeded) {
    initResult = succeeded;
    // The list is emptied as it is taken, so a second call of this method does not answer the same
    // subscriber twice.
    for (const ResultCallback& callback : std::exchange(awaitingInit, {})) {
        // The lambda is never empty, so Later cannot filter out an empty callback here; Answer
        // does.
        Later([callback, succeeded] { Answer(callback, succeeded); });
    }
}

void Publisher::Report(const JournalEntry& event, const std::vector<AnalyticsProvider>& providers) {
    Journal::Record(event);
    Get().Send(event, providers);
}

void Publisher::Request(AdFormat format, bool canShow, const std::string& placement, ResultCallback onDone) {
    const bool isVideo = format == AdFormat::RewardedVideo;
    Journal::Record(JournalKind::Ad, isVideo ? "rewarded" : "interstitial",
                    {{"placement", placement}, {"shown", canShow}});
    // Both outcomes end here, so a refused ad answers in the same way as a closed one.
    ResultCallback finish = [this, isVideo, onDone = std::move(onDone)](bool result) {
        Later([onDone, result] { Answer(onDone, result); });
        // Queued second, so listeners hear of the next video after the callback has run.
        // Availability is read at that moment.
        if (isVideo) Later([this] { rewardedVideoLoaded.Invoke(IsRewardedVideoAvailable()); });
    };
    if (canShow) {
        Present(format, std::move(finish));
    } else {
        finish(false);
    }
}

}  // namespace Zelmor
