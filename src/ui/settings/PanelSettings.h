/*
 * Holds the timing, angle and colours of the panels for a won and a lost level, one shared object
 * for each.
 */
#pragma once

#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class PanelSuccessSettings : public SOSingleton<PanelSuccessSettings> {
public:
    // By default the success panel waits a second, while the game-over panel has no delay.
    float delay = 1;                 // seconds
    float anglePanelSuccess = 9.1F;  // degrees
    Color panelSuccessBorderColor = kWhite;
    Color panelSuccessMainColor{0, 0, 1, 1};
    Color panelSuccessTextColor = kWhite;
    Color panelSuccessRaduialRayonColor = kWhite;
};

class PanelGameOverSettings : public SOSingleton<PanelGameOverSettings> {
public:
    /// The A/B switchboard sets both at boot.
    Ref<GlobalBool> canSkipLevelWithRvAtGameOverWithRV;
    // A reference to a shared value, so it must be assigned before it is read.
    Ref<GlobalBool> canSkipLevelWithRvAtGameOverWithoutRV;
    float delay = 0;                  // seconds
    float anglePanelGameOVer = 9.1F;  // degrees
    Color panelGameOverBorderColor = kWhite;
    Color panelGameOverMainColor{0, 0, 1, 1};
    Color panelGameOverTextColor = kWhite;
};

}  // namespace Zelmor
