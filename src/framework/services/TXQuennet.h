#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scenes.h"
#include "framework/events/TXGameEvent.h"
#include "framework/services/TXQuennetSettings.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class AdsManager;
class ReachabilityVerifier;
class TXAnalytics;

/// The game's one point of contact with the publisher's SDK. It lasts for the run, and lets the interface scene in.
/// Its object also holds a `TXAnalytics`, an `AdsManager` and a `ReachabilityVerifier`.
class TXQuennet : public Component {
public:
    using ResultCallback = std::function<void(bool)>;

    static inline Ref<TXQuennet> instance;

    Ref<GlobalInt> LEVEL_PLAYED_SINCE_WAKE_UP;
    /// The requests for an interstitial since launch that found one available.
    Ref<GlobalInt> FS_INTERSTITIAL_COUNT;
    Ref<GlobalBool> useLoadingPage;
    Ref<GlobalFloat> screenWidth;
    Ref<GlobalFloat> screenHeight;
    Ref<GlobalFloat> screenRatioWidthHeight;
    Ref<GlobalFloat> screenRatioHeightWidth;
    Ref<TXGameEventIntInt> initMenuManager;
    /// Reports on the network, ten times a second until it is verified.
    Event<bool> OnNetVerified;

    static bool isInit() { return static_cast<bool>(instance); }
    static Ref<AdsManager> adsManager() { return instance->_adsManager; }
    static Ref<TXQuennetSettings> settings() { return TXQuennetSettings::instance; }
    static const std::string& appName() { return settings()->name; }
    static bool SOUNDS_ON() { return instance->soundIsOn; }
    static void SetSOUNDS_ON(bool on) { instance->soundIsOn = on; }

    /// With no video available, both answer false at once.
    static void ShowRewardedVideo(ResultCallback onSuccess, const std::string& rewardedType);
    /// The publisher decides whether one is shown.
    static void ShowInterstitial(ResultCallback onComplete, bool ignoreConditions = false, const std::string& tag = "");
    static void ShowCrossPromo();
    static void HideCrossPromo();
    static void OnGameStarted(int currentLevel);

    void OnCreated() override;
    void StartStep() override;
    void OnPauseChanged(bool isPaused) override;
    void QuitStep() override;

    void OnLevelCompleted(int currentLevel, bool levelCompleted, int score) const;
    /// Lets in the interface scene that was held behind the loading page.
    void LoadingPageFillAmountImageDone() const;

private:
    void MeasureScreen() const;
    void LoadMainScene();
    Routine ReportNetwork();

    bool soundIsOn = false;
    Ref<ReachabilityVerifier> netVerifier;
    Ref<AdsManager> _adsManager;
    Ref<TXAnalytics> analytics;
    SceneLoad interfaceScene;
};

}  // namespace Zelmor
