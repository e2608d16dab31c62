#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "publisher/Publisher.h"

namespace Zelmor {

/// Passes requests for ads on to the publisher. Interstitials go through `TXQuennet` instead.
class AdsManager : public Component {
public:
    bool adManagerIsInit = false;

    void DOStart() {
        adManagerIsInit = true;
        SHOW_BANNER();
    }

    void SHOW_BANNER() const { Publisher::ShowBanner(); }
    bool IsReadyRewardedVideo() const { return Publisher::IsRewardedVideoAvailable(); }
    void ShowRewardedVideo(Publisher::ResultCallback onSuccess, const std::string& rewardedType) const {
        Publisher::ShowRewardedVideo(std::move(onSuccess), rewardedType);
    }
    bool IsReadyInterstitial() const { return false; }
    void ShowInterstitial() const {}
};

}  // namespace Zelmor
