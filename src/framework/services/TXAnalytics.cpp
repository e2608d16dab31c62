/*
 * Reports the start and end of levels to the publisher and the progression service, and keeps the
 * stored game count and best score. A level's start report has to come before its end report,
 * because the start raises the count that the end compares with the milestones and passes to
 * `OnGamePlayed`. Custom events go to both services through the publisher, while cross-promotion
 * events go to the engine's analytics.
 */
#include "framework/services/TXAnalytics.h"

#include <algorithm>
#include <array>

#include "engine/device/Device.h"
#include "engine/storage/StoredSettings.h"
#include "framework/services/TXLog.h"
#include "publisher/Analytics.h"
#include "publisher/Publisher.h"

namespace Zelmor {
namespace {

constexpr std::string_view kTag = "TXAnalytics";
constexpr std::string_view kHighScoreKey = "TXQuennet_HighScore";
constexpr std::array kGameCountsToTrack{2, 10, 100, 1000};

// Without the service the report is dropped with a warning; it is not kept for later.
void ReportProgression(ProgressionStatus status, const std::string& level, std::optional<int> score = {}) {
    if (ProgressionAnalytics::IsInitialized()) {
        ProgressionAnalytics::Send(status, Device::AppVersion(), level, score);
    } else {
        TXLog::LogW(kTag, "the progression service is not initialised");
    }
}

void RaiseHighScore(float score) {
    // Only a higher score is written, so an equal or lower one leaves the setting as it is.
    if (StoredSettings::GetFloat(kHighScoreKey) < score) StoredSettings::SetFloat(kHighScoreKey, score);
}

}  // namespace

void TXAnalytics::TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties,
                                   const std::string& type) {
    Publisher::TrackCustomEvent(eventName, eventProperties, type,
                                {AnalyticsProvider::ProgressionService, AnalyticsProvider::Publisher});
}

void TXAnalytics::OnShowCrossPromo(const std::string& thisGame, const std::string& gameShowed) {
    EngineAnalytics::CustomEvent("Cross Promo - OnShow", {{"thisGame", thisGame}, {"gameShowed", gameShowed}});
}

void TXAnalytics::OnClickedCrossPromo(const std::string& thisGame, const std::string& gameClicked) {
    EngineAnalytics::CustomEvent("Cross Promo - OnClicked", {{"thisGame", thisGame}, {"gameClicked", gameClicked}});
}

std::string TXAnalytics::LevelText(int level) {
    // Pads with zeros to five characters: 42 gives "00042", while 123456 keeps all its digits.
    return fmt::format("{:05}", level);
}

void TXAnalytics::OnGameStarted(int currentLevel) const {
    const std::string level = LevelText(currentLevel);
    Publisher::OnGameStarted(level);
    *HasGameStarted = true;
    // Stops at the largest `int`, where adding one would overflow.
    if (gameCount() < std::numeric_limits<int>::max()) SetGameCount(gameCount() + 1);
    ReportProgression(ProgressionStatus::Start, level);
    TXLog::Log(kTag, fmt::format("OnGameStarted - game count = {}", gameCount()));
}

void TXAnalytics::OnGameFinished(int currentLevel, bool levelComplete, int score) const {
    const std::string level = LevelText(currentLevel);
    RaiseHighScore(static_cast<float>(score));
    TXLog::Log(kTag, fmt::format("OnGameFinished - complete = {}, version = {}, level = {}, score = {}", levelComplete,
                                 Device::AppVersion(), level, score));
    // A win with a score of -1 reaches the publisher as 0, while the progression service below
    // gets no score at all.
    if (levelComplete) Publisher::OnGameFinished(true, static_cast<float>(std::max(score, 0)), level);
    ReportProgression(levelComplete ? ProgressionStatus::Complete : ProgressionStatus::Fail, level,
                      score >= 0 ? std::optional(score) : std::nullopt);
    if (std::ranges::count(kGameCountsToTrack, gameCount()) > 0) {
        TXLog::Log(kTag, fmt::format("Milestone for attribution: {} games played", gameCount()));
    }
    *HasGameStarted = false;
    // Called after the flag is cleared, so a listener that starts the next level at once keeps its
    // `HasGameStarted`.
    if (OnGamePlayed) OnGamePlayed(gameCount(), levelComplete);
}

}  // namespace Zelmor
