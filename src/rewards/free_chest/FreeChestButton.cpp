/*
 * Offers the free chest when its cooldown has passed, and hands the opening over to RVWrapper.
 */
#include "rewards/free_chest/FreeChestButton.h"

#include "engine/canvas/CanvasGroup.h"
#include "framework/ab_tests/ABTestHandlerInterface.h"
#include "rewards/modules/OpeningCooldown.h"
#include "rewards/modules/RVWrapper.h"

namespace Zelmor {
namespace {

constexpr OpeningCooldown kCooldown("FreeChest_Last_Open_Time");

}  // namespace

void FreeChestButton::OnEnable() {
    if (*ABTestHandlerInterface::testingMeta) {
        buttonDock->SetActive(kCooldown.HasPassed(HoursToReset));
    } else {
        Owner().SetActive(false);
    }
}

void FreeChestButton::DisplayChest() const {
    // The cooldown starts when the chest is displayed, not when it pays, so leaving the chest
    // unopened still uses up the turn.
    kCooldown.Restart();
    buttonDock->SetActive(false);
    RVWrapper::Instance()->Show("FreeChest");
}

void FreeChestButton::SetShown(bool shown) const {
    // Zero alpha alone would leave an unseen button that still takes taps.
    canvasGroup->alpha = shown ? 1 : 0;
    canvasGroup->interactable = shown;
    canvasGroup->blocksRaycasts = shown;
}

}  // namespace Zelmor
