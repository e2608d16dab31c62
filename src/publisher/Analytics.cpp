/*
 * Wraps analytics calls in journal entries and reports each to a single provider through the
 * publisher.
 */
#include "publisher/Analytics.h"

#include <array>

#include "publisher/Publisher.h"

namespace Zelmor {

bool ProgressionAnalytics::IsInitialized() {
    return Publisher::Get().IsInitFinished();
}

void ProgressionAnalytics::Send(ProgressionStatus status, const std::string& appVersion, const std::string& level,
                                std::optional<int> score) {
    // In the order of ProgressionStatus, whose value is the index: Complete is 2 and gives
    // "complete". A value outside the enum makes `at` throw.
    constexpr std::array kNames{"undefined", "start", "complete", "fail"};
    JournalEntry event{JournalKind::Progression,
                       kNames.at(static_cast<std::size_t>(status)),
                       {{"version", appVersion}, {"level", level}}};
    // Left out when there is none, so that a real score of 0 stays distinct.
    if (score) event.properties.emplace_back("score", *score);
    Publisher::Report(event, {AnalyticsProvider::ProgressionService});
}

void EngineAnalytics::CustomEvent(const std::string& name, const EventProperties& properties) {
    Publisher::Report({JournalKind::Analytics, name, properties}, {AnalyticsProvider::Engine});
}

}  // namespace Zelmor
