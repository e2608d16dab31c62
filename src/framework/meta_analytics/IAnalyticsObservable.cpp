#include "framework/meta_analytics/IAnalyticsObservable.h"

#include <array>
#include <filesystem>

namespace Zelmor {

void IMetaScopeAnalytics::AnnounceShown(std::string_view callerFilePath) {
    OpenningSource = std::filesystem::path(callerFilePath).stem();
    showStateChanged.Invoke(*this);
}

std::string NameOf(RewardedVideoType type) {
    constexpr std::array kNames{"Other", "MultiplyReward", "Revive", "SkipLevel", "BoostAtStart", "GetReward"};
    return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace Zelmor
