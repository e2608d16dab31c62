/*
 * Installs settings in two passes as the component is created, then runs a routine on an object
 * kept across loads: it waits for the handler instance, gives remote configuration a bounded time
 * and asks the handler to update its cohort. The services scene is loaded from a separate
 * callback, not by that routine.
 */
#include "framework/boot/SO.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/services/TXLocalizationManager.h"

namespace Zelmor {
namespace {

constexpr float kRemoteConfigTimeout = 3;
constexpr float kRemoteConfigTimeoutOffline = 2;
constexpr float kDelayBeforeServices = 0.1F;

Routine WaitForRemoteConfig() {
    float waited = 0;
    while (!*ABTestHandler::remoteConfigDone) {
        // Unscaled time keeps the wait bounded even while the game's clock is stopped. The limit
        // is chosen afresh each frame: if the connection drops after 2.5 seconds, the next check
        // ends the wait.
        waited += Time::UnscaledDelta();
        if (waited > (Device::IsOnline() ? kRemoteConfigTimeout : kRemoteConfigTimeoutOffline)) break;
        co_await NextFrame();
    }
}

}  // namespace

void SO::INIT() {
    for (const auto& asset : Resources::LoadAll<SOSSingletonBase>()) asset->INIT();
}

void SO::OnCreated() {
    INIT();
    for (const auto& asset : settings) asset->Install();
    TXLocalizationManager::CheckIfEnglishOrChineseOrJapanese();
}

void SO::OnABTestHandlerInitialized() const {
    Log::Info("SO - OnABTestHandlerInitialized");
    Tween::DelayedCall(kDelayBeforeServices, [] { TXSceneManager::LoadScene(BuildScene::kServices); }).Unscaled();
}

Routine SO::Boot() {
    Owner().KeepAcrossLoads();
    do co_await NextFrame();
    while (!ABTestHandler::instance);
    co_await Frames(2);
    co_await WaitForRemoteConfig();
    co_await Frames(5);
    ABTestHandler::instance->UpdateCohort();
}

}  // namespace Zelmor
