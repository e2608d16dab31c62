#pragma once

#include <functional>
#include <string>

#include "ui/panels/UIPanelLevelEndInterface.h"

namespace Zelmor {

class ContinueScreen;
class UITutoContainer;

class UIPanelGameOver : public UIPanelLevelEndInterface {
public:
    Ref<SceneObject> buttonSkipLevelWithRV;
    Ref<SceneObject> buttonSkipLevelWithoutRV;
    Ref<ContinueScreen> continueScreen;
    /// Shows the reason for the loss.
    Ref<UITutoContainer> tutoGameOver;

    static bool canSkipLevelWithRvAtGameOverWithRV();
    static bool canSkipLevelWithRvAtGameOverWithoutRV();

    void OnCreated() override;
    void Setup() override;
    void OnGameOver() override;
    void DoAnimPanel() override;
    void GameOverWhy(const std::string& reason) const;
    /// The offer is made once until the panel next comes up; otherwise the answer is false, at once.
    void ShowPopupContinue(const std::function<void(bool)>& onAnswer);

private:
    bool canShowContinue = true;
};

}  // namespace Zelmor
