/*
 * Takes the place of real ad and analytics services: its public fields set the answers, and events
 * handed to it for sending are dropped.
 */
#pragma once

#include "publisher/Publisher.h"

namespace Zelmor {

/// A publisher that has started already, shows nothing and answers on the next frame as its fields say.
class FakePublisher : public Publisher {
public:
    // With false, a test can set the fields first and then call FinishInit itself; with true, the
    // start is over before a field can be changed.
    explicit FakePublisher(bool hasStarted = true) {
        if (hasStarted) FinishInit(true);
    }

    using Publisher::FinishInit;

    bool hasVideo = true;
    bool hasInterstitial = true;
    bool watchesVideos = true;
    bool consentApplies = true;
    std::vector<std::string> cohorts;

private:
    std::vector<std::string> Cohorts() const override { return cohorts; }
    bool HasRemoteConfig() const override { return IsInitFinished(); }
    bool ConsentApplies() const override { return consentApplies; }
    bool IsLoaded(AdFormat format) const override {
        return format == AdFormat::RewardedVideo ? hasVideo : hasInterstitial;
    }
    bool IsInterstitialDue() const override { return true; }
    void Present(AdFormat format, ResultCallback onClosed) override {
        // An interstitial reports success whatever the fields say; a rewarded video reports what
        // watchesVideos holds.
        onClosed(format == AdFormat::Interstitial || watchesVideos);
    }
    void PresentBanner() override {}
    void PresentConsent(Action onClosed) override { onClosed(); }
    void Send(const JournalEntry& /*event*/, const std::vector<AnalyticsProvider>& /*providers*/) override {}
};

}  // namespace Zelmor
