#include "framework/services/OfferAnalytics.h"

#include "framework/services/TXAnalytics.h"
#include "publisher/Publisher.h"

namespace Zelmor::OfferAnalytics {
namespace {

constexpr const char* kCustom = "custom";

EventProperties::value_type GameCount() {
    return {"game_count", TXAnalytics::instance ? TXAnalytics::instance->gameCount() : 0};
}

}  // namespace

void ModuleOpened(const std::string& moduleType) {
    TXAnalytics::TrackCustomEvent("Module_Open", {GameCount(), {"module_Type", moduleType}}, kCustom);
}

void VideoOffered(const std::string& videoType) {
    TXAnalytics::TrackCustomEvent(
        "rv_trigger", {{"rv_type", videoType}, {"rv_loaded", Publisher::IsRewardedVideoAvailable()}, GameCount()});
}

void VideoWatched(const std::string& source) {
    TXAnalytics::TrackCustomEvent("RV_Watched", {{"source", source}}, kCustom);
}

void Transaction(const std::string& type, const std::string& source, int balance) {
    TXAnalytics::TrackCustomEvent(
        "Transaction", {GameCount(), {"type", type}, {"source", source}, {"balance", std::to_string(balance)}},
        kCustom);
}

}  // namespace Zelmor::OfferAnalytics
