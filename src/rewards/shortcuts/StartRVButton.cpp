/*
 * Decides when the start screen offers its video and records that the video was watched. The
 * decision rests on shared global values, so OnGameManagerStarted has to clear the taken flag
 * before Refresh reads it.
 */
#include "rewards/shortcuts/StartRVButton.h"

#include "engine/scene/SceneObject.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/services/TXQuennet.h"
#include "framework/values/CurrentLevel.h"

namespace Zelmor {
namespace {

/// The offer steps aside for the level that an interstitial would follow.
constexpr int kInterstitialCycle = 4;

}  // namespace

bool StartRVButton::IsOffered() {
    return *ABTestHandlerInterface::isInit && ABTestHandler::instance && ABTestHandler::instance->RV_START;
}

void StartRVButton::HideUnlessOffered() const {
    // Switches off the component's own object, while Refresh and Hide switch Root.
    if (!IsOffered()) Owner().SetActive(false);
}

void StartRVButton::OnRvClicked() {
    TXQuennet::ShowRewardedVideo(Bind(this, &StartRVButton::OnRvShown), "StartRVButton");
}

void StartRVButton::OnRvShown(bool success) {
    if (!success) return;
    // Set before the event is raised, so listeners already see the offer as taken.
    StartRVTaken->value = true;
    Hide();
    if (OnStartRVTaken) OnStartRVTaken->Raise();
}

void StartRVButton::OnGameManagerStarted() {
    StartRVTaken->value = false;
    Refresh();
}

void StartRVButton::Refresh() const {
    // Counts of 3, 7 or 11 leave a remainder of 3 and hide the offer; after 4 the other conditions
    // decide again.
    const bool show = FS_INTERSTITIAL_SHOWN_COUNT->value % kInterstitialCycle != kInterstitialCycle - 1 &&
                      !GameHasStarted->value && IsOffered() && !StartRVTaken->value &&
                      CurrentLevel::Get() >= MinlevelToShow;
    Root->SetActive(show);
}

void StartRVButton::Hide() const {
    Root->SetActive(false);
}

void StartRVButton::OnABTesstInitialized() const {
    if (!ABTestHandler::instance || !ABTestHandler::instance->RV_START) Hide();
}

}  // namespace Zelmor
