#pragma once

#include <string>
#include <vector>

#include "framework/values/GlobalValues.h"
#include "ui/panels/UIPanelContainer.h"

namespace Zelmor {

class IncrementalPanelView;
class UpgradeButton;

/// The start-screen area that sells upgrades while a level waits to be started. It never shows on level 1, and
/// steps aside while an upgrade is being shown.
class UpgradeManager : public UIPanelContainer {
public:
    Ref<GlobalBool> gameHasStarted;
    std::vector<Ref<UpgradeButton>> buttons;
    Ref<Zelmor::IncrementalPanelView> IncrementalPanelView;  // may be empty

    void OnCreated() override;
    void OnDisable() override { StopWaitingForVideo(); }

    using UIPanelContainer::Show;
    void Show() override;
    void OnGameManagerStarted() { Show(); }
    void OnGameStarted(bool isStarted);
    void CHRONO_OnSpecificLevelClicked(int /*level*/) { OnGameStarted(true); }
    void OnUpgrade(const std::string& /*name*/);
    void OnAnimCamUpgradeCompleted();

private:
    void ONRvAvailable(bool available);
    void StopWaitingForVideo();
    void WaitForVideo();
    /// Shows and refreshes everything, except on level 1. The tabbed view's hand can only move while it is shown.
    void Reveal(bool pointsTheHand = false);
};

/// On the tutorial hand: keeps it only while the pointed upgrade stays affordable, on early levels.
class UpgradeHandTuto : public Component {
public:
    static constexpr int kLastLevel = 10;

    Ref<GlobalBool> isShowingUpgradeHandTuto;
    Ref<UpgradeButton> myUpgradeButton;

    void OnEnable() override { isShowingUpgradeHandTuto->value = true; }
    void OnDisable() override { isShowingUpgradeHandTuto->value = false; }
    void FrameStep() override;
};

}  // namespace Zelmor
