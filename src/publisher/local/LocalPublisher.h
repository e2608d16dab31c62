#pragma once

#include <deque>
#include <filesystem>

#include "publisher/Publisher.h"
#include "publisher/local/AnalyticsFile.h"
#include "publisher/local/PlaceholderScreens.h"

namespace Zelmor {

/// Who closes the ad cards.
enum class AdViewer {
    Player,       ///< By a button.
    Watches,      ///< They close by themselves at their end.
    Skips,        ///< The same, but videos close early.
    HasNoVideos,  ///< The same, but no video is ever available.
};

/// Stands in for the publisher's SDK, and never opens a socket: ads are placeholder cards, and analytics go to a file
/// in the save folder. Its settings are in assets/publisher.json.
class LocalPublisher final : public Publisher {
public:
    LocalPublisher(const std::filesystem::path& saveFolder, AdViewer viewer);

    void Update() override;

private:
    struct Settings {
        std::vector<std::string> cohorts;
        bool consentApplies;
        float videoSeconds;
        float interstitialSeconds;
        float secondsBetweenAds;  // before an interstitial, since launch or any other ad
        int analyticsFileBytes;

        static Settings Load();
    };

    struct Ad {
        AdFormat format;
        ResultCallback onClosed;
        float secondsLeft;
    };

    std::vector<std::string> Cohorts() const override { return settings.cohorts; }
    bool HasRemoteConfig() const override { return IsInitFinished(); }
    bool ConsentApplies() const override { return settings.consentApplies; }
    bool IsLoaded(AdFormat format) const override;
    bool IsInterstitialDue() const override;
    void Present(AdFormat format, ResultCallback onClosed) override;
    void PresentBanner() override { screens.ShowBanner(); }
    void PresentConsent(Action onClosed) override;
    void Send(const JournalEntry& event, const std::vector<AnalyticsProvider>& providers) override;

    void PlayAd();
    void ShowAd();
    void CloseAd();
    void ShowConsent();
    void CloseConsent();

    Settings settings = Settings::Load();
    AdViewer viewer;
    AnalyticsFile analytics;
    PlaceholderScreens screens;
    std::deque<Ad> ads;  // the first is on the screen
    std::vector<Action> awaitingConsent;
    double lastAdAt = 0;
};

}  // namespace Zelmor
