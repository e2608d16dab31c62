/*
 * Builds the start button as two buttons that end in one handler: a clear one across the whole
 * container and a pulsing, visible one over it. UIButtonStart sits on the outer node and keeps
 * references to the container, the large button and the visible button's parts. Connect then gives
 * it the channel for a click and subscribes it to the game's start, the upgrade hand and the
 * upgrade events.
 */
#include "content/menus/StartButton.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Buttons.h"
#include "content/progression/ProgressionChannels.h"
#include "content/race/RaceValues.h"
#include "ui/buttons/ButtonAnimations.h"
#include "ui/buttons/UIButtonStart.h"
#include "ui/panels/PanelElements.h"

namespace Zelmor {
namespace {

void Connect(const Ref<UIButtonStart>& start) {
    SceneObject& host = start->Owner();
    const auto& flow = Authored<FlowChannels>();
    start->onClickedStartButton = flow.startClicked;
    start->useButtonToStart = Authored<SharedValues>().useButtonStart;
    Listen(host, flow.onGameManagerStarted).Add(start, &UIButtonStart::OnGameManagerStarted);
    Listen(host, flow.gameHasStartedEvent).Add(start, &UIButtonStart::OnGameHasStarted);

    const auto& upgrades = Authored<ProgressionChannels>();
    start->isShowingUpgradeHandTuto = upgrades.isShowingUpgradeHand;
    Listen(host, upgrades.showUpgradeHand).Add(start, &UIButtonStart::OnShowUiHandUpgradeTuto);
    Listen(host, upgrades.hideUpgradeHand).Add(start, &UIButtonStart::OnHideUiHandUpgradeTuto);
    Listen(host, Authored<RaceValues>().upgradeBought).Add(start, &UIButtonStart::OnUpgradeCompetenceLevel);
    Listen(host, Authored<RaceValues>().upgradeShown).Add(start, &UIButtonStart::OnAnimUpgradeCompleted);
}

}  // namespace

void AddStartButton(Kit::Parent canvas) {
    const auto start = Kit::AddNode(canvas, "Start Button")->AddComponent<UIButtonStart>();
    start->container = Kit::AddNode(start->Owner(), "Container");

    // Added before the pulse, so the visible button lies in front and gets the touches within its
    // own area.
    const Ref<Button> anywhere = Kit::MakeButton(Kit::AddImage(start->container, "Start Anywhere", nullptr, kClear));
    anywhere->onClick.Add(start, &UIButtonStart::OnClicked);
    start->buttonStartLarge = anywhere->Owner();

    const auto pulse = Kit::AddNode(start->container, "Pulse", Anchor::At(0.5F, 0.28F).Sized(600, 150));
    pulse->AddComponent<ButtonScaleAnim>();
    // Called by hand at this point: the pulse already has its anchor and size, but no button
    // inside it yet.
    pulse->AddComponent<ResetMenuManagerElementSceneLoaded>()->DOAwake();
    const auto parts = Kit::AddButton(pulse, "Start", {"TAP TO PLAY", Anchor::Fill(), Theme::kGo});
    parts.button->onClick.Add(start, &UIButtonStart::OnClicked);
    start->imageOutline = parts.outline;
    start->imageMain = parts.face;
    start->text = parts.label;
    // Wired last, so a handler finds the container, the buttons and the images already in place.
    Connect(start);
}

}  // namespace Zelmor
