#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Canvas;
class CurrentLevel;
class GraphicRaycaster;
class Text;

/// Opens the shop, and wears a badge while the player can afford a skin.
class ShopButton : public Component {
public:
    Ref<CurrentLevel> currentLevel;
    Ref<GlobalBool> gameHasStarted;
    /// If there is one, it shows the category's name.
    Ref<Text> text;
    Ref<SceneObject> Notification;
    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> graphicRaycaster;

    void OnCreated() override;
    void OnEnable() override { RefreshNotification(); }

    void RefreshNotification() const;
    /// A skin that is lent is put on first.
    void DisplayShop() const;
    /// Hides it instead without a shop, during a race and on the first level.
    void ShowButton() const;
    void HideButton() const { SetShown(false); }
    void DOEnableCanvas() const { SetShown(true); }

private:
    void SetShown(bool isShown) const;
};

/// Keeps the buttons of the shop, the wheel and the free chest switched off until the A/B flags are settled.
class ButtonMetasVisibilityHandler : public Component {
public:
    Ref<Component> shopButton;
    Ref<Component> buttonWOF;
    Ref<Component> freeChestButton;

    void OnCreated() override;
    void FrameStep() override { OnABTestInitialized(); }
    void OnABTestInitialized();

private:
    void SetButtonsActive(bool active) const;

    bool isInit = false;
};

/// For developers.
class SkinCheatButton : public Component {
public:
    void OnUnlockAllSkinsClicked() const;
    void OnLockAllSkinsClicked() const;
};

}  // namespace Zelmor
