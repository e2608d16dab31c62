/*
 * Reveals the win panel and decides between claiming coins and moving on. OnSuccess reaches
 * ShowSuccessPanel either after the settings' delay or at once, and a flag lets it through once
 * until the active scene changes. The helper at the end waits for the A/B flags, then sets both
 * that timing and which claim container the panel uses.
 */
#include "ui/panels/UIPanelSuccess.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Scenes.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "rewards/coins/RewardManager.h"
#include "rewards/coins/UICollectRewardContainer.h"
#include "rewards/skin_progression/SkinProgressionView.h"
#include "ui/buttons/FadingButtons.h"
#include "ui/settings/PanelSettings.h"
#include "ui/settings/RewardManagerSettings.h"

namespace Zelmor {

void UIPanelSuccess::OnCreated() {
    Scenes::ActiveChanged().Add(this, [this] { onSuccessAlreadyCalled = false; });
}

void UIPanelSuccess::Setup() {
    UIPanelLevelEndInterface::Setup();
    const PanelSuccessSettings& style = *PanelSuccessSettings::instance;
    StyleBanner(style.panelSuccessMainColor, style.panelSuccessBorderColor, style.panelSuccessTextColor,
                style.anglePanelSuccess);
    if (uiCollectRewardContainer)
        uiCollectRewardContainer->imageRadialRayon->color = style.panelSuccessRaduialRayonColor;
}

void UIPanelSuccess::OnSuccess() {
    if (AutoSpawnSuccess) {
        After(PanelSuccessSettings::instance->delay, Bind(this, &UIPanelSuccess::ShowSuccessPanel));
    } else {
        ShowSuccessPanel();
    }
}

void UIPanelSuccess::DoAnimPanel() {
    // The resting place must be set before the base animation reads it: the reflections slide from
    // -263.93 + 2000 = 1736.07 back to -263.93.
    PlaceBanner(-263.93F);
    UIPanelLevelEndInterface::DoAnimPanel();
}

void UIPanelSuccess::ShowSuccessPanel() {
    // The flag is set as it is read, so a second call, delayed or direct, does not replay the
    // animation.
    if (std::exchange(onSuccessAlreadyCalled, true)) return;
    DoAnimPanel();
    const bool hasCoins = HasCoinsToClaim();
    if (uiCollectRewardContainer) uiCollectRewardContainer->SetActive(hasCoins);
    // Must come after DoAnimPanel, which shows this button; with coins to claim, its object is
    // switched off again here.
    buttonNextLevel->Owner().SetActive(!hasCoins);
    if (hasCoins) ShowClaimPopup();
    if (useResetButton->value) uiButtonReset->Show();
}

// Every condition must hold, and the container is tested first because the popup cannot open
// without it. Earning 0 coins leads to the next-level button.
bool UIPanelSuccess::HasCoinsToClaim() const {
    const RewardManagerSettings& rewards = *RewardManagerSettings::instance;
    return uiCollectRewardContainer && rewards.useCoins && useRewardManager->value &&
           rewards.giveCoinsWhenLevelCompleted && RewardManager::CoinsEarned() >= 1;
}

void UIPanelSuccess::ShowClaimPopup() {
    uiCollectRewardContainer->Show();
    // Remembers that the search was made, not what it found, so a popup without a skin view is not
    // searched again after each win.
    if (!std::exchange(skinProgressionSought, true)) {
        SkinProgressionView_ = uiCollectRewardContainer->Owner().GetComponentInChildren<SkinProgressionView>();
    }
    if (!SkinProgressionView_) return;
    // A full bar hid the claim buttons on the level before; a bonus level moves no bar but must give them back.
    if (IS_LEVEL_BONUS()->value) {
        SkinProgressionView_->Stand();
    } else {
        SkinProgressionView_->Refresh();
    }
}

// Until the flags are ready the panel keeps the values it already has. If PROGRESSION_SKIN_END is
// true, the panel waits for its delay and uses ABTestContainer; if false, it shows at once with
// DefaultContainer.
Routine UIPAnelSuccessABTestHelper::ChooseWhenFlagsAreSettled() const {
    while (!*ABTestHandlerInterface::isInit) co_await NextFrame();
    const bool showsSkin = ABTestHandler::instance->PROGRESSION_SKIN_END();
    panel->AutoSpawnSuccess = showsSkin;
    // The panel is pointed at the chosen container before the other is destroyed, so it is not
    // left holding the removed one.
    panel->uiCollectRewardContainer = showsSkin ? ABTestContainer : DefaultContainer;
    const Ref<UICollectRewardContainer> unused = showsSkin ? DefaultContainer : ABTestContainer;
    unused->SetActive(false);
    Destroy(unused->Owner());
}

}  // namespace Zelmor
