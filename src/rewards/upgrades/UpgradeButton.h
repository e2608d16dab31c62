#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/PerRun.h"
#include "framework/components/TXBehaviour.h"
#include "framework/events/TXGameEvent.h"

namespace Zelmor {

class ButtonUpgradeTuto;
class CanvasGroup;
class Currency;
class Image;
class Text;
class UpgradeButtonSO;

enum class UpgradeButtonState { SOON, CAN_BUY_WITH_COIN, CAN_BUY_WITH_RV, CANNOT_BUY };

/// Sells the next level of one upgrade for coins, or for a video when the player is short of coins. Its look follows
/// the balance and the videos; it points the tutorial hand at itself for an early player who can afford a first
/// upgrade, and announces each upgrade so that the game can show and apply it.
class UpgradeButton : public TXBehaviour {
public:
    static constexpr int kMaxLevel = 100;
    static constexpr float defaultScale = 0.75F;
    /// Coin purchases since the last one by video.
    static inline PerRun<int> _upgradeDoneSinceLastRV;

    Ref<UpgradeButtonSO> _upgradeButtonSO;
    UpgradeButtonState STATE = UpgradeButtonState::CANNOT_BUY;
    /// Locked while that one has never been bought.
    Ref<UpgradeButton> upgradableIfUnlocked;
    Ref<SceneObject> rvText;
    Ref<TXGameEventString> onUpgradeCompetence;
    Ref<ButtonUpgradeTuto> buttonUpgradeTuto;
    Ref<TXGameEvent> onShowHandTutoUpgrade;
    Ref<TXGameEvent> onHideHandTutoUpgrade;
    bool isShowingHandTuto = false;
    /// Of the next level.
    int price = 0;
    Ref<SceneObject> AVAILABLE_SOON_GO;
    Ref<TXGameEvent> OnUpdateCoinEvent;
    /// Tinted by the colour lists, by index.
    std::vector<Ref<Image>> imagesToGreyScaleIfSoon;
    Ref<Text> textPrice;
    Ref<Text> textLevel;
    std::string stringLevel = "LVL {0}";
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> button;
    bool isRewarded = false;

    bool AVAILABLE_SOON() const;
    const std::string& NAME() const;
    /// Reads as at most 100; raising it marks the upgrade as bought once.
    int _level() const;
    void SetLevel(int level) const;
    bool alreadyUpdatedOneTime() const;
    float VALUE_TO_USE() const;
    static Ref<Currency> coin();

    void OnCreated() override;
    void StartStep() override;
    void OnEnable() override;

    /// The refresh: price, state, look, value and hand.
    void UpdateButtonDatas();
    void OnClicked();
    void OnAnimUpgradeCompleted() { UpdateButtonDatas(); }
    void OnUpdateCoinsEvent() { UpdateButtonDatas(); }
    void HideTutoHand();
    void DoGrayScale();

    virtual float GetValuePourcentForLevel(int level) const;
    int GetPrice(int level) const;

protected:
    virtual void UpdateTexts();
    void UpdateDatas() const;
    void ShowPrice() const;

private:
    bool IsLocked() const;
    bool IsAtMaxLevel() const { return _level() >= kMaxLevel; }
    bool CanAfford() const;
    void SetScale() const;
    void AvailableSoonLogic();
    void UpdatePrice();
    void UpdateCanvasGroup();
    void Tint(const std::vector<Color>& colors, float alpha, bool interactable);
    void TryToShowTutorialHand();
    void PayCurrency(int amount) const;
    void ShowRewardedVideoCallback(bool success);
    void OnClickedLogic();
    void ONRvAvailable(bool /*available*/) { UpdateButtonDatas(); }
    void OnCoinsRemoved(const Ref<Currency>& /*currency*/) { UpdateButtonDatas(); }
};

/// Distinct types for the scene's two plain buttons.
class UpgradeButton1 : public UpgradeButton {};
class UpgradeButton2 : public UpgradeButton {};

}  // namespace Zelmor
