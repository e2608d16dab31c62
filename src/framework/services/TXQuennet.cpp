/*
 * Starts the services that share its object, brings in the interface scene, and passes the game's
 * calls on to the publisher and to analytics. `OnCreated` settles which copy is the instance and
 * finds its neighbours, which `StartStep` then uses. With a loading page the interface scene is
 * loaded but held until `LoadingPageFillAmountImageDone` releases it. Network reports come both
 * from a polling routine and from the verifier's own changes of status.
 */
#include "framework/services/TXQuennet.h"

#include "engine/device/Device.h"
#include "engine/device/ReachabilityVerifier.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/StoredSettings.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/flow/TimeScales.h"
#include "framework/services/AdsManager.h"
#include "framework/services/TXAnalytics.h"
#include "framework/values/CurrentLevel.h"
#include "publisher/Analytics.h"

namespace Zelmor {
namespace {

constexpr float kNetworkReportInterval = 0.1F;
constexpr float kGraceForAnalytics = 0.3F;

}  // namespace

void TXQuennet::ShowRewardedVideo(ResultCallback onSuccess, const std::string& rewardedType) {
    if (Publisher::IsRewardedVideoAvailable()) {
        Publisher::ShowRewardedVideo(std::move(onSuccess), rewardedType);
    } else if (onSuccess) {
        onSuccess(false);
    }
}

void TXQuennet::ShowInterstitial(ResultCallback onComplete, bool ignoreConditions, const std::string& tag) {
    Log::Info("TXQUENNET - ShowInterstitial");
    // Counts what is available at the time of the request, even if the publisher then shows
    // nothing.
    if (Publisher::IsInterstitialAvailable()) ++instance->FS_INTERSTITIAL_COUNT->value;
    Publisher::ShowInterstitial(std::move(onComplete), ignoreConditions, tag);
}

void TXQuennet::ShowCrossPromo() {
    Publisher::ShowCrossPromo();
}

void TXQuennet::HideCrossPromo() {
    Publisher::HideCrossPromo();
}

void TXQuennet::OnGameStarted(int currentLevel) {
    instance->analytics->OnGameStarted(currentLevel);
}

void TXQuennet::OnCreated() {
    LEVEL_PLAYED_SINCE_WAKE_UP->value = 0;
    FS_INTERSTITIAL_COUNT->value = 0;
    if (instance) {
        Owner().SetActive(false);  // or the analytics facade beside this copy would take the place of the real one
        Destroy(Owner());
        return;
    }
    instance = this;
    ResetTimeScales();
    netVerifier = Owner().GetComponent<ReachabilityVerifier>();
    _adsManager = Owner().GetComponent<AdsManager>();
    analytics = Owner().GetComponent<TXAnalytics>();
    Scenes::Loaded().Add(this, ResetTimeScales);
    Scenes::ActiveChanged().Add(this, ResetTimeScales);
    Owner().KeepAcrossLoads();
}

void TXQuennet::StartStep() {
    MeasureScreen();
    _adsManager->DOStart();
    LoadMainScene();
    netVerifier->statusChanged.Add(
        this, [this](Reachability status) { OnNetVerified.Invoke(status == Reachability::NetVerified); });
    StartRoutine(ReportNetwork());
}

void TXQuennet::OnPauseChanged(bool isPaused) {
    // A mobile system may end a paused app without a quit step, so this can be the last chance to
    // save.
    if (isPaused) StoredSettings::Save();
}

void TXQuennet::QuitStep() {
    StoredSettings::Save();
}

void TXQuennet::OnLevelCompleted(int currentLevel, bool levelCompleted, int score) const {
    analytics->OnGameFinished(currentLevel, levelCompleted, score);
}

void TXQuennet::LoadingPageFillAmountImageDone() const {
    initMenuManager->Raise(CurrentLevel::Get(), 0);
    if (ProgressionAnalytics::IsInitialized()) {
        interfaceScene.Release();
    } else {
        // The delay is unscaled, so a time scale of zero cannot keep the scene waiting. The lambda
        // holds its own copy of the load handle.
        Tween::DelayedCall(kGraceForAnalytics, [load = interfaceScene] { load.Release(); }).Unscaled();
    }
}

void TXQuennet::MeasureScreen() const {
    screenWidth->value = static_cast<float>(Screen::Width());
    screenHeight->value = static_cast<float>(Screen::Height());
    // A screen of 1080 by 1920 gives 0.5625 here and about 1.78 below.
    screenRatioWidthHeight->value = screenWidth->value / screenHeight->value;
    screenRatioHeightWidth->value = screenHeight->value / screenWidth->value;
}

void TXQuennet::LoadMainScene() {
    // Without a loading page the menu event is raised here, before the load; with one, it waits
    // until the page is full.
    if (!useLoadingPage->value) initMenuManager->Raise(CurrentLevel::Get(), 0);
    interfaceScene = TXSceneManager::LoadScene(BuildScene::kInterface);
    if (useLoadingPage->value) interfaceScene.Hold();
}

Routine TXQuennet::ReportNetwork() {
    co_await NextFrame();
    OnNetVerified.Invoke(Device::IsOnline());
    // Until the verifier confirms the network, listeners get the device's own answer, which can be
    // true earlier. Once confirmed, the polling ends for good and later changes arrive through
    // `statusChanged`.
    while (netVerifier->Status() != Reachability::NetVerified) {
        OnNetVerified.Invoke(Device::IsOnline());
        co_await RealSeconds(kNetworkReportInterval);
    }
    OnNetVerified.Invoke(true);
}

}  // namespace Zelmor
