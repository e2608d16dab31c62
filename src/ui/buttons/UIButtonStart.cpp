/*
 * Decides when the start button is on screen. Each new level hides it and then shows it at once,
 * later or not at all, depending on the level number and the shared flags. A click marks the level
 * as under way, and from then on Show does nothing until the next OnGameManagerStarted.
 */
#include "ui/buttons/UIButtonStart.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/values/CurrentLevel.h"
#include "ui/settings/ButtonSettings.h"

namespace Zelmor {
namespace {

constexpr int kLastLevelWithWait = 9;
constexpr float kWaitForUpgrade = 10;

}  // namespace

void UIButtonStart::OnCreated() {
    instance = this;
    if (!ButtonStartSettings::instance->largeButtonStart) Destroy(buttonStartLarge);
    Show();
}

void UIButtonStart::StartStep() {
    const ButtonStartSettings& colors = *ButtonStartSettings::instance;
    imageOutline->color = colors.buttonStartOulineColor;
    text->color = colors.buttonStartTextColor;
    imageMain->color = colors.buttonStartMainCOlor;
}

void UIButtonStart::OnClicked() {
    HapticHelper::LightImpact();
    // Called directly, so the button goes away even when no start event is assigned.
    OnGameHasStarted(true);
    if (onClickedStartButton) onClickedStartButton->Raise();
}

void UIButtonStart::OnGameManagerStarted() {
    // Has to be cleared before the calls below, since Show refuses while it is set.
    isLevelUnderWay = false;
    Hide();
    // Up to level 1 the button appears even if useButtonToStart is off, and the upgrade hint is
    // not consulted.
    if (CurrentLevel::Get() <= 1) {
        Owner().SetActive(true);
        Show();
    } else if (IsInUse() && isShowingUpgradeHandTuto && isShowingUpgradeHandTuto->value) {
        OnShowUiHandUpgradeTuto();
    } else if (IsInUse()) {
        Show();
    }
}

void UIButtonStart::OnGameHasStarted(bool isStarted) {
    if (!isStarted) return;
    isLevelUnderWay = true;
    Hide();
}

// On level 9 the button returns after 10 seconds of unscaled time; on level 10 it is back at once.
void UIButtonStart::OnShowUiHandUpgradeTuto() {
    Hide();
    if (CurrentLevel::Get() > kLastLevelWithWait) {
        Show();
    } else {
        comeBack = Tween::DelayedCall(kWaitForUpgrade, Bind(this, &UIButtonStart::Show)).Unscaled();
    }
}

void UIButtonStart::Show() {
    if (!isLevelUnderWay) container->SetActive(true);
}

void UIButtonStart::Hide() {
    // Cancels a pending return, which would otherwise bring the button back after it was hidden.
    comeBack.Kill();
    container->SetActive(false);
}

bool UIButtonStart::IsInUse() const {
    return useButtonToStart && useButtonToStart->value;
}

}  // namespace Zelmor
