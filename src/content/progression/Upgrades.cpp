/*
 * Builds the SPEED and OFFLINE upgrade buttons and the manager that holds them. AddUpgrade
 * connects each button to its data and channels, Dress adds the visible parts, and AddHand adds
 * the tutorial finger. A purchase goes through two channels: upgradeBought reaches the manager,
 * and upgradeShown later reaches both the manager and the buttons. The coin total is sent to each
 * button as well, so its state can follow what the player can pay.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/coins/CoinChannels.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Buttons.h"
#include "content/kit/KitArt.h"
#include "content/menus/Screens.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionChannels.h"
#include "content/progression/ProgressionValues.h"
#include "content/race/RaceValues.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/canvas/text/Text.h"
#include "rewards/upgrades/OfflineEarningsUpgradeButton.h"
#include "rewards/upgrades/UpgradeManager.h"
#include "ui/buttons/ButtonAnimations.h"
#include "ui/tutorials/ButtonUpgradeTuto.h"

namespace Zelmor {
namespace {

// At a scale of 0.75 a button measures 300 by 247.5. With centres at -165 and 165 the pair spans
// 630 with a gap of 30, which fits the holder of 660 by 250.
constexpr float kButtonWidth = 400;  // before the button's own scale of 0.75
constexpr float kButtonHeight = 330;

// The pulsing animation sits on the finger picture, not on the hand node, so the scale of the hand
// stays free. The hand is switched off only after both components have been added and filled.
Ref<ButtonUpgradeTuto> AddHand(const Ref<UpgradeButton>& button) {
    const auto hand = Kit::AddNode(button->Owner(), "Upgrade Hand", Anchor::BottomRight(30, 10).Sized(170));
    Kit::AddIcon(hand, "Finger", EmojiSprite("👆"), Anchor::Fill())->Owner().AddComponent<ButtonScaleAnim>();
    const auto tuto = hand->AddComponent<ButtonUpgradeTuto>();
    const auto keeper = hand->AddComponent<UpgradeHandTuto>();
    keeper->isShowingUpgradeHandTuto = Authored<ProgressionChannels>().isShowingUpgradeHand;
    keeper->myUpgradeButton = button;
    hand->SetActive(false);
    return tuto;
}

// Creates the visible parts and stores them in the upgrade's fields. NAME() is read here, so
// AddUpgrade sets the upgrade's data before calling this.
void Dress(UpgradeButton& upgrade, const std::string& title, const SpritePtr& icon) {
    // The punch of a purchase scales this node, and the tap's squash the button in it.
    upgrade.button = Kit::AddNode(upgrade.Owner(), "Punch");
    const Kit::ButtonParts parts =
        Kit::AddButton(upgrade.button, "Upgrade " + upgrade.NAME(), {.anchor = Anchor::Fill()});
    parts.button->onClick.Add(Ref<UpgradeButton>(&upgrade), &UpgradeButton::OnClicked);
    upgrade.canvasGroup = upgrade.Owner().AddComponent<CanvasGroup>();
    const auto picture = Kit::AddIcon(parts.object, "Icon", icon, Anchor::Top(70).Sized(100));
    upgrade.imagesToGreyScaleIfSoon = {parts.face, picture};
    Kit::AddLabel(parts.object, "Title", {title, Anchor::Top(155).Sized(380, 56), Theme::kSmallText});
    upgrade.textLevel =
        Kit::AddLabel(parts.object, "Level", {"", Anchor::Bottom(115).Sized(380, 50), Theme::kSmallText});
    upgrade.textPrice = Kit::AddLabel(parts.object, "Price", {"", Anchor::Bottom(50).Sized(380, 64), Theme::kBodyText});
    // The video offer takes exactly the place of the price, 50 from the bottom and 380 by 64, so
    // the two are shown in turn and not together.
    const auto video = Kit::AddNode(parts.object, "Video Offer", Anchor::Bottom(50).Sized(380, 64));
    Kit::AddIcon(video, "Video", Kit::Icons().video, Anchor::Left(90).Sized(64));
    Kit::AddLabel(video, "Free", {"FREE", Anchor::Center(30).Sized(200, 64), Theme::kBodyText});
    upgrade.rvText = video;
    upgrade.AVAILABLE_SOON_GO =
        Kit::AddLabel(parts.object, "Soon", {"SOON", Anchor::Bottom(80).Sized(380, 64), Theme::kBodyText})->Owner();
}

// T has to derive from UpgradeButton, because Dress, AddHand and the handlers below work on that
// base.
template <class T>
Ref<T> AddUpgrade(Kit::Parent area, const Ref<UpgradeButtonSO>& data, const std::string& title, const SpritePtr& icon,
                  float x) {
    const auto object = Kit::AddNode(area, "Upgrade Dock", Anchor::Center(x).Sized(kButtonWidth, kButtonHeight));
    // Switched off before the component is added, so that the component receives its data,
    // channels and parts while inactive.
    object->SetActive(false);
    const auto upgrade = object->AddComponent<T>();
    upgrade->_upgradeButtonSO = data;
    const auto& upgrades = Authored<ProgressionChannels>();
    upgrade->onUpgradeCompetence = Authored<RaceValues>().upgradeBought;
    upgrade->onShowHandTutoUpgrade = upgrades.showUpgradeHand;
    upgrade->onHideHandTutoUpgrade = upgrades.hideUpgradeHand;
    upgrade->OnUpdateCoinEvent = Authored<CoinChannels>().coinTotalUpdated;
    Dress(*upgrade, title, icon);
    upgrade->buttonUpgradeTuto = AddHand(upgrade);
    Listen(object, Authored<RaceValues>().upgradeShown).Add(upgrade, &UpgradeButton::OnAnimUpgradeCompleted);
    Listen(object, Authored<CoinChannels>().coinTotalUpdated).Add(upgrade, &UpgradeButton::OnUpdateCoinsEvent);
    return upgrade;
}

}  // namespace

Ref<UpgradeManager> AddUpgradeButtons(Kit::Parent parent) {
    const auto holder = Kit::AddNode(parent, "Upgrades", Anchor::Bottom(300).Sized(660, 250));
    const auto manager = holder->AddComponent<UpgradeManager>();
    const auto area = AddPanelBody(*manager);
    manager->gameHasStarted = Authored<SharedValues>().gameHasStarted;
    const auto& values = Authored<ProgressionValues>();
    // The braces fix the order: the speed button is built first and is at index 0, on the left.
    manager->buttons = {
        AddUpgrade<UpgradeButton1>(area, values.force, "SPEED", Kit::Icons().up, -165),
        AddUpgrade<OfflineEarningsUpgradeButton>(area, values.offlineEarnings, "OFFLINE", Kit::Icons().coin, 165),
    };

    const auto& flow = Authored<FlowChannels>();
    Listen(holder, flow.onGameManagerStarted).Add(manager, &UpgradeManager::OnGameManagerStarted);
    Listen(holder, flow.gameHasStartedEvent).Add(manager, &UpgradeManager::OnGameStarted);
    // The tab panel in UpgradePanel.cpp is given the same upgradeBought channel, so a purchase
    // raised there reaches this handler too.
    Listen(holder, Authored<RaceValues>().upgradeBought).Add(manager, &UpgradeManager::OnUpgrade);
    Listen(holder, Authored<RaceValues>().upgradeShown).Add(manager, &UpgradeManager::OnAnimCamUpgradeCompleted);
    return manager;
}

}  // namespace Zelmor
