/*
 * Builds the popup for coins earned while the player was away. The component sits on its own node
 * and is given its shared values and channels first; then AddPrize and AddChoices fill the card
 * and store the parts they make in it. Two claims are offered, one for a video at five times the
 * amount and a plain one, each with its own handler. The popup hears of the game manager's start
 * through a listener that is added last.
 */
#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/coins/CoinChannels.h"
#include "content/coins/Coins.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/Buttons.h"
#include "content/kit/KitArt.h"
#include "content/menus/Screens.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionValues.h"
#include "content/rewards/RewardArt.h"
#include "engine/canvas/CanvasGroup.h"
#include "rewards/offline/UICollectOfflineEarningsContainer.h"
#include "ui/buttons/FadingButtons.h"
#include "ui/settings/UpgradeButtonSO.h"

namespace Zelmor {
namespace {

struct OfflineValues {
    OfflineValues() {
        Create(totalCoinsEarned, "Offline Earnings/Total Coins Earned");
        Create(spendTimeInSeconds, "Offline Earnings/Spend Time In Seconds");
    }

    Ref<GlobalInt> totalCoinsEarned;
    Ref<GlobalInt> spendTimeInSeconds;
};

void AddPrize(UICollectOfflineEarningsContainer& popup, Kit::Parent card) {
    Kit::AddLabel(card, "Away", {"WHILE YOU WERE AWAY", Anchor::Top(150).Sized(840, 90), Theme::kBodyText});
    // One node groups the prize, and its parts are added from back to front: rays 760 units wide,
    // a glow of 480, then the coin heap of 320 on top.
    const auto prize = Kit::AddNode(card, "Prize", Anchor::Center(0, 60));
    popup.imageRadialRayon =
        Kit::AddImage(prize, "Rays", Kit::Shapes().rays, Theme::kGold, Anchor::Center().Sized(760));
    Kit::AddImage(prize, "Glow", Kit::Shapes().glow, kWhite.WithAlpha(0.7F), Anchor::Center().Sized(480));
    popup.rewardIcon = Kit::AddIcon(prize, "Reward", Authored<RewardArt>().coinHeap, Anchor::Center(0, 20).Sized(320));
    // The count starts empty; the popup keeps the label so that it can write the amount.
    popup.textCountCoins = Kit::AddLabel(prize, "Count", {"", Anchor::Center(0, -200), Theme::kHugeText});
}

void AddChoices(const Ref<UICollectOfflineEarningsContainer>& popup, Kit::Parent card) {
    const ClaimButtonParts video = AddClaimButton(card, "OfflineX5", "CLAIM x5", Anchor::Bottom(250).Sized(600, 170));
    popup->claimRvBtn = video.claim;
    video.claim->SetEnabled(false);  // it stays orange, rather than taking the plain look
    video.button->onClick.Add(popup, &UICollectOfflineEarningsContainer::OnClickedClaimX5);

    const auto plain = Kit::AddGroup(card, "Offline Claim Holder", Anchor::Bottom(90).Sized(440, 130));
    popup->claimBtn = plain->Owner().AddComponent<UIButtonClaim>();
    popup->claimBtn->canvasGroup = plain;
    // Switches off the claim component alone. The button below is a separate component on a child
    // node, and its click is wired straight to the popup.
    popup->claimBtn->SetEnabled(false);
    Kit::AddButton(plain->Owner(), "OfflineClaim", {"CLAIM", Anchor::Fill(), Theme::kGo, {}, Theme::kBodyText})
        .button->onClick.Add(popup, &UICollectOfflineEarningsContainer::OnClickedClaim);
}

}  // namespace

// AddProgression reads canvasGroup from the returned popup at once, to make the daily gifts wait
// for it, so the group has to be set before this returns.
Ref<UICollectOfflineEarningsContainer> AddOfflineEarningsPopup(Kit::Parent parent) {
    const auto screen = AddScreen(parent, "Offline Earnings", ScreenOrder::kPopup + 10);
    const auto object = Kit::AddNode(screen->Owner(), "Offline Earnings Popup");
    const auto popup = object->AddComponent<UICollectOfflineEarningsContainer>();
    popup->totalCoinsEarned = Authored<OfflineValues>().totalCoinsEarned;
    popup->spendTimeInSeconds = Authored<OfflineValues>().spendTimeInSeconds;
    // This is the coins-per-hour value that ProgressionValues gave the upgrade as its effect, so
    // the popup and the upgrade work on one number.
    popup->VALUE_TO_USE = Authored<ProgressionValues>().offlineEarnings->ValueToUse;
    popup->OnUpdateCoinEvent = Authored<CoinChannels>().coinTotalUpdated;
    popup->targetUICoin = CoinTarget();

    const auto body = AddPanelBody(*popup);
    // The dim lies on the body, behind the card. Only the card is the popup's container, so moving
    // or scaling the container leaves the dim alone.
    Kit::AddDim(body);
    const Kit::Plate card = Kit::AddCard(body, "Card", Anchor::Center(0, 40).Sized(920, 1100));
    popup->container = card.object;
    AddPrize(*popup, card.object);
    AddChoices(popup, card.object);
    Listen(screen->Owner(), Authored<FlowChannels>().onGameManagerStarted)
        .Add(popup, &UICollectOfflineEarningsContainer::OnGameManagerHasStarted);
    return popup;
}

}  // namespace Zelmor
