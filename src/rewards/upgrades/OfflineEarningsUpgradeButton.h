#pragma once

#include "rewards/upgrades/UpgradeButton.h"

namespace Zelmor {

/// Sells the coins that the game pays for each hour that it stays closed: level^1.5 an hour.
class OfflineEarningsUpgradeButton : public UpgradeButton {
public:
    float GetValuePourcentForLevel(int level) const override;

    /// The next level's rate, plus one, as the label promises it.
    int coinByHourJustForDisplay() const;
    int coinByHour() const;

protected:
    void UpdateTexts() override;
};

}  // namespace Zelmor
