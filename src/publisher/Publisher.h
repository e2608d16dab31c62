#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/device/Journal.h"

namespace Zelmor {

enum class AnalyticsProvider { ProgressionService, Publisher, Engine };

/// The publisher's SDK: ads, analytics, cohorts and consent. The game calls the static functions; an SDK, or what
/// stands in for one, derives from this class. Every callback may be empty, and is called once, on a later frame.
class Publisher : public Service<Publisher> {
public:
    using ResultCallback = std::function<void(bool)>;

    virtual ~Publisher() = default;

    /// Also reaches a subscriber that comes after the SDK has started. The argument says whether that went well.
    static void OnInitFinished(ResultCallback callback);
    static std::vector<std::string> PlayerCohorts() { return Get().Cohorts(); }
    static bool IsRemoteConfigReady() { return Get().HasRemoteConfig(); }

    /// A banner covers this share of the screen's height, along the bottom edge.
    static constexpr float kBannerHeight = 0.045F;
    static void ShowBanner();
    static void ShowCrossPromo();
    static void HideCrossPromo();

    static bool IsInterstitialAvailable() { return Get().IsLoaded(AdFormat::Interstitial); }
    /// The SDK decides whether an ad is due, unless `ignoreConditions`; the callback hears whether one was shown.
    static void ShowInterstitial(ResultCallback onDone, bool ignoreConditions = false, const std::string& tag = "");

    static bool IsRewardedVideoAvailable() { return Get().IsLoaded(AdFormat::RewardedVideo); }
    /// The callback hears whether the video was watched to its end.
    static void ShowRewardedVideo(ResultCallback onDone, const std::string& placement);
    /// Raised whenever a video has finished loading, so also after each video's callback; true if it can be shown.
    static Event<bool>& RewardedVideoLoaded() { return Get().rewardedVideoLoaded; }
    static void ReportRewardedVideoButtonShown(const std::string& placement);

    static void OnGameStarted(const std::string& level);
    static void OnGameFinished(bool completed, float score, const std::string& level);
    static void TrackCustomEvent(const std::string& name, const EventProperties& properties = {},
                                 const std::string& type = "",
                                 const std::vector<AnalyticsProvider>& providers = {AnalyticsProvider::Publisher});

    static void RequestConsentApplies(ResultCallback onAnswer);
    static void ShowConsentSettings(Action onClosed);

    /// The SDK's own frame step, after the game's frame.
    virtual void Update();

protected:
    enum class AdFormat { Interstitial, RewardedVideo };

    /// Queues a call for the next frame.
    void Later(Action call);
    void FinishInit(bool succeeded);
    bool IsInitFinished() const { return initResult.has_value(); }

private:
    friend class ProgressionAnalytics;
    friend class EngineAnalytics;

    struct QueuedCall {
        Action call;
        std::int64_t frame;
    };

    static void Report(const JournalEntry& event, const std::vector<AnalyticsProvider>& providers);
    /// Answers false on the next frame if the ad cannot be shown.
    void Request(AdFormat format, bool canShow, const std::string& placement, ResultCallback onDone);

    virtual std::vector<std::string> Cohorts() const = 0;
    virtual bool HasRemoteConfig() const = 0;
    virtual bool ConsentApplies() const = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    virtual bool IsInterstitialDue() const = 0;
    /// Only for a loaded ad. `onClosed` hears whether it was seen to its end.
    virtual void Present(AdFormat format, ResultCallback onClosed) = 0;
    virtual void PresentBanner() = 0;
    virtual void PresentConsent(Action onClosed) = 0;
    virtual void Send(const JournalEntry& event, const std::vector<AnalyticsProvider>& providers) = 0;

    std::optional<bool> initResult;
    std::vector<ResultCallback> awaitingInit;
    std::deque<QueuedCall> queuedCalls;
    Event<bool> rewardedVideoLoaded;
    bool isCrossPromoShown = false;
};

}  // namespace Zelmor
