#pragma once

#include "engine/scene/Component.h"
#include "framework/meta_analytics/IAnalyticsObservable.h"

namespace Zelmor {

class Button;
class Currency;
class Image;
class Text;

/// A button of the shop that plays a rewarded video, and can be pressed only while one is ready.
class ShopVideoButton : public Component {
public:
    Ref<Button> buttonPicker;

    void UpdateInteractivity() const;

protected:
    /// However often it is called, the button hears of each loaded video once.
    void FollowVideos();
    void SetInteractable(bool interactable) const;

private:
    virtual void OnRewardedVideoLoaded(bool isReady) const { SetInteractable(isReady); }
};

/// Pays coins for a video.
class RVButton : public ShopVideoButton, public IMetaRVAnalytics, public IMetaCollectorAnalytics {
public:
    Ref<Text> value;
    Ref<Image> icon;
    RewardedVideoType rewardedVideoType = RewardedVideoType::GetReward;

    RewardedVideoType RVType() const override { return rewardedVideoType; }

    void StartStep() override;
    /// Without a currency it pays in the main one.
    void UpdateValue(const Ref<Currency>& currency, double amount);
    void ShowRewardedVideo();

private:
    void OnComplete(bool wasWatched);

    Ref<Currency> RVBonusCurrency;
    double RVBonusValue = 0;
};

/// Buys from the shop's current page for a video.
class RVOnlyButton : public ShopVideoButton {
public:
    void UpdateValue() { FollowVideos(); }
    void ShowRewardedVideo();

private:
    void OnRewardedVideoLoaded(bool isReady) const override;
    void OnComplete(bool wasWatched) const;
};

}  // namespace Zelmor
