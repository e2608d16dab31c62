#pragma once

#include "ui/panels/UIPanelLevelEndInterface.h"

namespace Zelmor {

class UIButtonReset;
class SkinProgressionView;
class UICollectRewardContainer;

/// After a win, once a scene: the claim popup if coins were earned, or else the next-level button.
class UIPanelSuccess : public UIPanelLevelEndInterface {
public:
    Ref<UIButtonReset> uiButtonReset;
    Ref<GlobalBool> useRewardManager;
    Ref<GlobalBool> useResetButton;
    /// Whether it waits for its settings' delay before it shows.
    bool AutoSpawnSuccess = true;
    Ref<UICollectRewardContainer> uiCollectRewardContainer;

    void OnCreated() override;
    void Setup() override;
    void OnSuccess() override;
    void DoAnimPanel() override;
    void ShowSuccessPanel();

private:
    bool HasCoinsToClaim() const;
    void ShowClaimPopup();

    bool onSuccessAlreadyCalled = false;
    Ref<SkinProgressionView> _SkinProgressionView;  // on the claim popup, found at its first use
    bool skinProgressionSought = false;
};

/// Gives the success panel the claim popup that the A/B flags ask for, and removes the other.
class UIPAnelSuccessABTestHelper : public Component {
public:
    Ref<UICollectRewardContainer> DefaultContainer;
    Ref<UICollectRewardContainer> ABTestContainer;
    Ref<UIPanelSuccess> panel;

    void StartStep() override { StartRoutine(ChooseWhenFlagsAreSettled()); }

private:
    Routine ChooseWhenFlagsAreSettled() const;
};

}  // namespace Zelmor
