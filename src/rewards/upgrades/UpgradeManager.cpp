/*
 * Shows and hides the upgrade area around a game. Show reveals it and waits for a video to load,
 * the start of a game hides it, and an upgrade hides it until its camera animation completes.
 * Reveal does the refreshing of the buttons and the optional panel. UpgradeHandTuto separately
 * puts its hand away once it no longer applies.
 */
#include "rewards/upgrades/UpgradeManager.h"

#include "engine/canvas/CanvasGroup.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/CurrentLevel.h"
#include "items/currencies/Currency.h"
#include "publisher/Publisher.h"
#include "rewards/upgrades/IncrementalPanelView.h"
#include "rewards/upgrades/UpgradeButton.h"

namespace Zelmor {

void UpgradeManager::OnCreated() {
    // The objects are switched on but hidden through the canvas group, so Reveal just has to
    // enable the group.
    for (const Ref<UpgradeButton>& button : buttons) button->Owner().SetActive(true);
    if (IncrementalPanelView) IncrementalPanelView->Owner().SetActive(true);
    SUtil::DisableCG(canvasGroup);
}

void UpgradeManager::Show() {
    WaitForVideo();
    UIPanelContainer::Show();
    Reveal(true);
}

void UpgradeManager::Reveal(bool pointsTheHand) {
    // On the first level the area stays hidden, and nothing is refreshed.
    if (CurrentLevel::Get() <= 1) {
        SUtil::DisableCG(canvasGroup);
        return;
    }
    SUtil::EnableCG(canvasGroup);
    for (const Ref<UpgradeButton>& button : buttons) button->UpdateButtonDatas();
    if (!IncrementalPanelView) return;
    if (pointsTheHand) IncrementalPanelView->CheckTutorial(true);
    // Also needed after the check, which may find no tab and then refreshes nothing.
    IncrementalPanelView->Refresh();
}

void UpgradeManager::OnGameStarted(bool isStarted) {
    if (!isStarted) return;
    UIPanelContainer::Hide();
    SUtil::DisableCG(canvasGroup);
    StopWaitingForVideo();
}

void UpgradeManager::OnUpgrade(const std::string& /*name*/) {
    SUtil::DisableCG(canvasGroup);
}

void UpgradeManager::OnAnimCamUpgradeCompleted() {
    if (gameHasStarted->value) {
        // The game may have started during the animation; the area then hides instead of coming
        // back.
        OnGameStarted(true);
    } else {
        Reveal();
    }
}

void UpgradeManager::ONRvAvailable(bool available) {
    if (!available) return;
    // One loaded video is enough; the next Show waits again.
    StopWaitingForVideo();
    if (!gameHasStarted->value) Reveal();
}

void UpgradeManager::WaitForVideo() {
    // Removing first keeps repeated calls from subscribing twice.
    StopWaitingForVideo();
    Publisher::RewardedVideoLoaded().Add(this, &UpgradeManager::ONRvAvailable);
}

void UpgradeManager::StopWaitingForVideo() {
    Publisher::RewardedVideoLoaded().Remove(this, &UpgradeManager::ONRvAvailable);
}

// Uses the price from the button's last refresh. Once coins fall short or the level passes
// kLastLevel, it clears the shared flag and deactivates its own object.
void UpgradeHandTuto::FrameStep() {
    if (!myUpgradeButton) return;
    const auto coins = UpgradeButton::coin();
    const bool affordable = coins && coins->currentAmount() >= myUpgradeButton->price;
    if (affordable && CurrentLevel::Get() <= kLastLevel) return;
    isShowingUpgradeHandTuto->value = false;
    Owner().SetActive(false);
}

}  // namespace Zelmor
