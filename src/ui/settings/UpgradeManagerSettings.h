#pragma once

#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class UpgradeButtonSO;

class UpgradeManagerSettings : public SOSingleton<UpgradeManagerSettings> {
public:
    /// Without upgrades there are no offline earnings either.
    Ref<GlobalBool> useUpgradeButtons;
    /// For authoring only: each button has its own.
    Ref<UpgradeButtonSO> UpgradeButton1;
    Ref<UpgradeButtonSO> UpgradeButton2;
    Ref<UpgradeButtonSO> UpgradeButton3;
};

}  // namespace Zelmor
