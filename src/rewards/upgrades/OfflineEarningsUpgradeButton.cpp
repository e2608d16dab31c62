/*
 * Replaces the base button's clamped curve with an uncapped level^1.5, and its level label with
 * the hourly coins that the next level would pay.
 */
#include "rewards/upgrades/OfflineEarningsUpgradeButton.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/text/Text.h"
#include "framework/services/TXLocalizationManager.h"

namespace Zelmor {

float OfflineEarningsUpgradeButton::GetValuePourcentForLevel(int level) const {
    return std::pow(static_cast<float>(level), 1.5F);
}

// Matches what coinByHour gives after one more purchase: at level 4 it is 11.18 + 1, cut to 12,
// against 9 now.
int OfflineEarningsUpgradeButton::coinByHourJustForDisplay() const {
    UpdateDatas();
    return static_cast<int>(GetValuePourcentForLevel(_level() + 1) + 1);
}

int OfflineEarningsUpgradeButton::coinByHour() const {
    UpdateDatas();
    return static_cast<int>(GetValuePourcentForLevel(_level()) + 1);
}

void OfflineEarningsUpgradeButton::UpdateTexts() {
    if (AVAILABLE_SOON()) {
        // The base hides both texts in this case.
        UpgradeButton::UpdateTexts();
        return;
    }
    ShowPrice();
    if (!textLevel) return;
    textLevel->Owner().SetActive(true);
    textLevel->SetText(fmt::format("{}/{}", coinByHourJustForDisplay(), TXLocalizationManager::Translate("hour")));
}

}  // namespace Zelmor
