#pragma once

#include "framework/meta_analytics/IAnalyticsObservable.h"
#include "rewards/buttons/ButtonHandler.h"

namespace Zelmor {

/// Plays a rewarded video when clicked.
class ButtonRV : public ButtonHandler, public IMetaRVAnalytics {
public:
    RewardedVideoType rewardedVideoType = RewardedVideoType::Other;
    /// Whether a video can now be shown.
    RVEvent OnRVLoaded;
    /// Whether the video was watched to its end.
    Event<bool> OnRVEnded;

    RewardedVideoType RVType() const override { return rewardedVideoType; }

    void StartStep() override;
    /// Reports an offer that went by with no video to show.
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void OnRewardedVideoLoadComplete(bool isLoaded) { OnRVLoaded.Invoke(*this, isLoaded); }
    virtual void OnRewardedVideoCompleted(bool completed);

private:
    int playedAdCount = 0;  // since it appeared
};

/// An offer that runs out. Its countdown starts once there is a video to show.
class ButtonRVDelayed : public ButtonRV {
public:
    Ref<Delay> delay;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnRewardedVideoLoadComplete(bool isLoaded) override;

private:
    void StartCountdown();
    void OnDelayEnded() const;

    bool hasCountdownStarted = false;
};

}  // namespace Zelmor
