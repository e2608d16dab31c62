/*
 * Declares the data of one upgrade, the tab that selects it and the view that sells it. A tab
 * reports its click through an event that the view subscribes to, and the view then reads and
 * raises the level in that tab's config. The config's setters can be const because they change the
 * stored values that it refers to, not its own fields.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class Button;
class ButtonUpgradeTuto;
class CanvasGroup;
class GlobalPlayerPrefsInt;
class Image;
class Shadow;
class Text;

/// One upgrade of the tabbed panel.
class IncrementalPanelConfig : public Asset {
public:
    static constexpr int kMaxLevel = 100;

    // Serves as the description text and as the start of the storage key for the tutorial flag.
    Ref<GlobalString> NAME;
    /// Without one the effect is level^1.5.
    Ref<GlobalAnimationCurved> animCurved;
    // Starts from 0 for an upgrade not bought yet; read it through Level(), which applies the cap.
    Ref<GlobalPlayerPrefsInt> level;
    // Receives the effect of the current level from UpdateDatas.
    Ref<GlobalFloat> VALUE_TO_USE;
    // These three set the price at level 0; the rise per level is fixed in GetPrice.
    int price0 = 20;
    int priceBase = 20;
    float priceMult = 1.5F;
    bool AVAILABLE_SOON = false;

    int Level() const;
    void SetLevel(int newLevel) const;
    int GetPrice(int atLevel) const;
    bool alreadyUpdatedOneTime() const;
    void SetAlreadyUpdatedOneTime(bool updated) const;
    float GetValuePourcentForLevel(int atLevel) const;
};

/// A tab that selects one upgrade.
class IncrementalPanelButton : public Component {
public:
    Ref<SceneObject> soonGO;
    Event<Ref<IncrementalPanelButton>> OnButtonClickedEvent;
    Ref<IncrementalPanelConfig> Config;
    // The type is qualified because the field takes the same name inside this class.
    Ref<Zelmor::Button> Button;
    Ref<Image> BG;
    Ref<Image> BGOutline;
    /// Locked while that one has never been bought.
    Ref<IncrementalPanelButton> upgradableIfUnlocked;

    void Refresh(const Ref<IncrementalPanelButton>& current) const;
    /// Affordable, never bought, unlocked, and for sale.
    bool ShouldShowTutorial(double money) const;
    virtual void UpdateDatas() const;
    void OnButtonClicked() { OnButtonClickedEvent.Invoke(this); }
};

/// Tabs over one buy button and one video button, which sell the selected upgrade's next level.
class IncrementalPanelView : public Component {
public:
    Ref<Image> panelBack;
    Ref<Image> backLevelPanel;
    std::vector<Ref<IncrementalPanelButton>> Buttons;
    Ref<TXGameEventString> _onUpgradeCompetence;
    Ref<TXGameEvent> _onShowHandTutoUpgrade;
    Ref<TXGameEvent> _onHideHandTutoUpgrade;
    Ref<TXGameEvent> _onUpdateCoinEvent;
    std::string _stringLevel = "LVL {0}";
    Ref<ButtonUpgradeTuto> _buttonUpgradeTuto;
    Ref<Text> _textPrice;
    Ref<Text> _textLevel;
    Ref<Text> _descText;
    Ref<Zelmor::Button> _buyButton;
    Ref<Zelmor::Button> _rvButton;
    Ref<Image> _selectedButtonLine;
    Ref<Shadow> _selectedButtonOutline;
    // True while a tap means a video. UpdateCanvasGroup works it out, and OnClicked clears it when
    // it requests the video.
    bool isRewarded = false;

    void OnCreated() override;
    void StartStep() override;

    void ChangeButton(const Ref<IncrementalPanelButton>& tab);
    void OnTotalCoinsUpdated();
    void Refresh();
    // With true it may select another tab; with false it judges the current one alone.
    void CheckTutorial(bool canSwapButton);
    void OnClicked();
    const Ref<IncrementalPanelButton>& CurrentButton() const { return _currentButton; }

private:
    bool buttonActivated() const;
    void Select(const Ref<IncrementalPanelButton>& tab);
    void UpdatePrice();
    void UpdateTexts() const;
    void UpdateCanvasGroup();
    void ShowHand(bool show);
    void ShowRewardedVideoCallback(bool success);
    void OnClickedLogic();

    bool _isShowingHandTuto = false;
    // Cached for the current tab by UpdatePrice.
    int _price = 0;
    // Null when there are no tabs, which Refresh and OnClicked check for.
    Ref<IncrementalPanelButton> _currentButton;
    int _upgradeDoneSinceLastRV = 0;
};

}  // namespace Zelmor
