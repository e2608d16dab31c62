/*
 * Imitates an ad SDK with timed cards and writes analytics to a file. Presented ads wait in a
 * queue; each frame counts down and redraws the first until the viewer or a button closes it.
 * Consent requests share one card, which has to wait until no ad is left. Closing an ad passes its
 * result to the base class, which answers the game a frame later.
 */
#include "publisher/local/LocalPublisher.h"

#include <array>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/storage/DataFile.h"
#include "engine/storage/StoredSettings.h"
#include "publisher/JournalJson.h"

namespace Zelmor {
namespace {

constexpr std::string_view kAnalyticsAllowedKey = "Publisher_AnalyticsAllowed";

bool IsAnalyticsAllowed() {
    // Statistics count as allowed until the player turns them off.
    return StoredSettings::GetBool(kAnalyticsAllowedKey, true);
}

void FlipAnalyticsAllowed() {
    StoredSettings::SetBool(kAnalyticsAllowedKey, !IsAnalyticsAllowed());
    StoredSettings::Save();
}

std::string_view NameOf(AnalyticsProvider provider) {
    // Indexed by the enum's value, so the order must match AnalyticsProvider.
    constexpr std::array kNames{"progression", "publisher", "engine"};
    return kNames.at(static_cast<std::size_t>(provider));
}

}  // namespace

LocalPublisher::Settings LocalPublisher::Settings::Load() {
    const DataNode file = DataFile::Load("publisher.json");
    return {.cohorts = file["cohorts"].Strings(),
            .consentApplies = file["consentApplies"].Bool(),
            .videoSeconds = file["videoSeconds"].Float(),
            .interstitialSeconds = file["interstitialSeconds"].Float(),
            .secondsBetweenAds = file["secondsBetweenAds"].Float(),
            .analyticsFileBytes = file["analyticsFileBytes"].Int()};
}

// The file's limit comes from the settings, which are declared before it in the class and
// therefore loaded first.
LocalPublisher::LocalPublisher(const std::filesystem::path& saveFolder, AdViewer viewer)
    : viewer(viewer), analytics(saveFolder, settings.analyticsFileBytes) {
    Later([this] {
        // Must come before the check below, as nothing counts as loaded until the start has
        // finished. The subscribers' answers are queued once more, so the event below is raised
        // before they run.
        FinishInit(true);
        if (IsRewardedVideoAvailable()) RewardedVideoLoaded().Invoke(true);
    });
}

void LocalPublisher::Update() {
    // Queued calls go first, so an ad that one of them presents already loses this frame's time
    // below.
    Publisher::Update();
    if (!ads.empty()) {
        PlayAd();
    } else if (!awaitingConsent.empty()) {
        ShowConsent();
    }
}

bool LocalPublisher::IsLoaded(AdFormat format) const {
    if (format == AdFormat::RewardedVideo && viewer == AdViewer::HasNoVideos) return false;
    return IsInitFinished() && Device::IsOnline();
}

bool LocalPublisher::IsInterstitialDue() const {
    // The clock runs from the last close of either format. With 30 seconds between ads and a close
    // at 100, the next is due at 130.
    return ads.empty() && Time::UnscaledNow() - lastAdAt >= settings.secondsBetweenAds;
}

void LocalPublisher::Present(AdFormat format, ResultCallback onClosed) {
    const float seconds = format == AdFormat::RewardedVideo ? settings.videoSeconds : settings.interstitialSeconds;
    ads.push_back({format, std::move(onClosed), seconds});
    // Draws the front of the queue, so an ad added behind another does not replace it on the
    // screen.
    ShowAd();
}

void LocalPublisher::PresentConsent(Action onClosed) {
    awaitingConsent.push_back(std::move(onClosed));
}

void LocalPublisher::Send(const JournalEntry& event, const std::vector<AnalyticsProvider>& providers) {
    // This stops only the file: the base class has already made its journal entry.
    if (!IsAnalyticsAllowed()) return;
    nlohmann::ordered_json json = ToJson(event);
    // The first push creates the array, so an event without providers has no such key.
    for (const AnalyticsProvider provider : providers) json["providers"].push_back(NameOf(provider));
    analytics.Append(ToLine(json));
}

void LocalPublisher::PlayAd() {
    Ad& ad = ads.front();
    // Unscaled time lets an ad run on while the game's time is slowed or stopped.
    ad.secondsLeft -= Time::UnscaledDelta();
    const bool isSkipped = viewer == AdViewer::Skips && ad.format == AdFormat::RewardedVideo;
    // A 15-second video is left with 10 seconds to go, after 5 were watched, so its result is
    // false. Other ads leave at 0.
    const float leavesAt = isSkipped ? settings.videoSeconds * 2 / 3 : 0;
    if (viewer != AdViewer::Player && ad.secondsLeft <= leavesAt) {
        CloseAd();
    } else {
        ShowAd();
    }
}

void LocalPublisher::ShowAd() {
    const Ad& ad = ads.front();
    const bool isVideo = ad.format == AdFormat::RewardedVideo;
    // Only a video can be running, so an interstitial offers CLOSE from the start. For the player
    // a video's button reads SKIP until the time is up, and then turns into an inviting CLOSE.
    const bool isRunning = isVideo && ad.secondsLeft > 0;
    PlaceholderCard card{
        .title = "PLACEHOLDER AD",
        .message = isVideo ? "Watch to the end to get your reward." : "An ad would be shown here.",
        .progress = 1 - ad.secondsLeft / (isVideo ? settings.videoSeconds : settings.interstitialSeconds)};
    if (isVideo && !isRunning) card.message = "Your reward is ready!";
    if (viewer == AdViewer::Player) card.close = {isRunning ? "SKIP" : "CLOSE", [this] { CloseAd(); }, !isRunning};
    screens.ShowCard(card);
}

void LocalPublisher::CloseAd() {
    if (ads.empty()) return;
    const Ad ad = std::move(ads.front());
    // Removed before its callback is called, so the queue and the time of the last ad are up to
    // date by then.
    ads.pop_front();
    screens.HideCard();
    lastAdAt = Time::UnscaledNow();
    // An interstitial counts as shown however early it is closed; a video closed with 0.1 seconds
    // left gives false.
    ad.onClosed(ad.format == AdFormat::Interstitial || ad.secondsLeft <= 0);
}

void LocalPublisher::ShowConsent() {
    // Drawn again each frame while a request waits, so the label follows the setting after a tap.
    screens.ShowCard({.title = "PRIVACY",
                      .message = "Play statistics are kept on this device. Nothing is sent anywhere.",
                      .option = {IsAnalyticsAllowed() ? "STATISTICS: ON" : "STATISTICS: OFF", FlipAnalyticsAllowed},
                      .close = {"CLOSE", [this] { CloseConsent(); }, true}});
}

void LocalPublisher::CloseConsent() {
    screens.HideCard();
    // One close answers every waiting request. Taking the list first also ends the redrawing of
    // the card in Update.
    for (const Action& onClosed : std::exchange(awaitingConsent, {})) onClosed();
}

}  // namespace Zelmor
