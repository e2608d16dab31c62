#pragma once

#include "engine/tween/Tween.h"
#include "framework/events/NamedEvents.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Image;
class Text;

/// Starts the race. It steps aside while an upgrade is being pointed at or shown.
class UIButtonStart : public Component {
public:
    static inline Ref<UIButtonStart> instance;

    Ref<GlobalBool> isShowingUpgradeHandTuto;
    Ref<GlobalBool> useButtonToStart;
    Ref<SceneObject> container;
    Ref<SceneObject> buttonStartLarge;
    Ref<TXGameEvent> onClickedStartButton;
    Ref<Image> imageOutline;
    Ref<Text> text;
    Ref<Image> imageMain;

    void OnCreated() override;
    void StartStep() override;
    void OnDisable() override { comeBack.Kill(); }

    void OnClicked();
    void OnGameManagerStarted();
    void OnGameHasStarted(bool isStarted);
    /// Early on it stays away for a while, so that the player tries the upgrade.
    void OnShowUiHandUpgradeTuto();
    void OnHideUiHandUpgradeTuto() { Show(); }
    void OnUpgradeCompetenceLevel(const std::string& /*competence*/) { Hide(); }
    void OnAnimUpgradeCompleted() {
        comeBack.Kill();
        Show();
    }

private:
    void Show();
    void Hide();
    bool IsInUse() const;

    Tween comeBack;
    bool isLevelUnderWay = false;
};

}  // namespace Zelmor
