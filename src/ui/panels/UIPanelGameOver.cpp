/*
 * Runs the panel for a lost level. OnGameOver schedules the reveal, which also renews the single
 * continue offer, and ShowPopupContinue spends that offer. Setup, through the base class, hides
 * the panel and cancels a reveal still pending, then applies the colours and angle from the
 * settings.
 */
#include "ui/panels/UIPanelGameOver.h"

#include "ui/continue_offer/ContinueScreen.h"
#include "ui/settings/PanelSettings.h"
#include "ui/tutorials/UITutoContainer.h"

namespace Zelmor {

bool UIPanelGameOver::canSkipLevelWithRvAtGameOverWithRV() {
    return PanelGameOverSettings::instance->canSkipLevelWithRvAtGameOverWithRV->value;
}

bool UIPanelGameOver::canSkipLevelWithRvAtGameOverWithoutRV() {
    return PanelGameOverSettings::instance->canSkipLevelWithRvAtGameOverWithoutRV->value;
}

void UIPanelGameOver::OnCreated() {
    GameOverWhy("");
    if (buttonSkipLevelWithRV) buttonSkipLevelWithRV->SetActive(canSkipLevelWithRvAtGameOverWithRV());
    if (buttonSkipLevelWithoutRV) buttonSkipLevelWithoutRV->SetActive(canSkipLevelWithRvAtGameOverWithoutRV());
}

void UIPanelGameOver::Setup() {
    UIPanelLevelEndInterface::Setup();
    const PanelGameOverSettings& style = *PanelGameOverSettings::instance;
    StyleBanner(style.panelGameOverMainColor, style.panelGameOverBorderColor, style.panelGameOverTextColor,
                style.anglePanelGameOVer);
}

void UIPanelGameOver::OnGameOver() {
    After(PanelGameOverSettings::instance->delay, Bind(this, [this] {
              DoAnimPanel();
              canShowContinue = true;
          }));
}

void UIPanelGameOver::DoAnimPanel() {
    // Placed before the base animation, because PopIn takes the current positions as the ends of
    // its slides: the reflections start at -158.5 + 2000 = 1841.5 and come to rest at -158.5.
    PlaceBanner(-158.5F);
    UIPanelLevelEndInterface::DoAnimPanel();
}

// An empty reason hides the text's object, which is how OnCreated starts out.
void UIPanelGameOver::GameOverWhy(const std::string& reason) const {
    if (!tutoGameOver) return;
    tutoGameOver->Owner().SetActive(!reason.empty());
    tutoGameOver->SetText(reason);
}

void UIPanelGameOver::ShowPopupContinue(const std::function<void(bool)>& onAnswer) {
    // The screen is tested first, so without one the offer is not spent. The flag is cleared
    // before the popup opens, so a second request made from inside it is answered false.
    if (continueScreen && std::exchange(canShowContinue, false)) {
        continueScreen->ShowPopupContinue(onAnswer);
    } else if (onAnswer) {
        onAnswer(false);
    }
}

}  // namespace Zelmor
