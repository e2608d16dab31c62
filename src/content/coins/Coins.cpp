/*
 * Builds the coin balance, the manager that flies coins to it, and the popup that offers a won
 * level's coins. The popup and the manager are joined by the channels of `CoinChannels`: the popup
 * is given the claim channel, and the manager listens to it. `AddCoinCounter` has to run before
 * `AddClaimPopup`, because a popup looks up its coin target while it is being made.
 */
#include "content/coins/Coins.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/coins/CoinChannels.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/Indicators.h"
#include "content/menus/Screens.h"
#include "content/progression/ProgressionChannels.h"
#include "content/rewards/RewardArt.h"
#include "content/track/Props.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/utilities/Layers.h"
#include "items/currencies/CurrencyCounter.h"
#include "race/components/CanvasHelpers.h"
#include "rewards/coins/RewardManager.h"
#include "rewards/coins/UICollectRewardContainer.h"
#include "ui/coins/CoinUI.h"
#include "ui/coins/CoinUiParent.h"

namespace Zelmor {
namespace {

constexpr float kFlyingCoinScale = 105;

// Makes the template that `AddCoinCounter` hands to the manager. The body is the coin's `rect`,
// while the model is a separate object with its own scale.
Ref<CoinUI> MakeFlyingCoin() {
    const auto body = SceneObject::CreateTemplate("Flying Coin");
    body->SetLayer(Layers::UI);
    const auto coin = body->AddComponent<CoinUI>();
    coin->rect = body;
    // A solid model, because it tumbles: a picture would vanish when seen edge on.
    coin->coinRenderer = AddCoinModel(*body);
    // Lengths on a screen run to hundreds, such as the counter's 220 by 76, so the model has to be
    // enlarged to be seen there.
    coin->coinRenderer->SetLocalScale(kFlyingCoinScale);
    // One above the counter's screen, so that a coin passes over the balance as it arrives.
    coin->coinRenderer->GetComponent<MeshRenderer>()->sortingOrder = ScreenOrder::kCoins + 1;
    return coin;
}

AnimatorControllerPtr MakeCounterMotion() {
    auto motion = std::make_shared<AnimatorController>();
    motion->AddClip("Rest", 1);
    // Starts the icon a quarter larger and brings it back to its normal size. The clip finds the
    // icon by the name "Icon", so the counter's icon has to keep that name.
    motion->AddClip("Added", 0.2F).Scale("Icon", Keys({{0, Vector3(1.25F)}, {1, kOne}}));
    return motion;
}

// Reached through `Authored`, so every claim popup of a run shares the same two fade values. The
// coin is made by its initializer, before the constructor's body creates the values.
struct CoinAssets {
    CoinAssets() {
        Create(refusalFadeDuration, "Values/No Thanks Fade Duration", 0.3F);
        Create(refusalFadeDelay, "Values/No Thanks Fade Delay", 0.7F);
    }

    Ref<CoinUI> flyingCoin = MakeFlyingCoin();
    Ref<GlobalFloat> refusalFadeDuration;
    Ref<GlobalFloat> refusalFadeDelay;
};

/// Returns the middle of its icon, as an object that stays still while the icon jumps.
Ref<SceneObject> AddBalance(Kit::Parent screen) {
    const Kit::Counter parts =
        Kit::AddCounter(screen, "Coins", Kit::Icons().coin, Anchor::TopRight(140, 100).Sized(220, 76));
    const auto counter = parts.object->AddComponent<CurrencyCounter>();
    counter->icon = parts.icon;
    counter->amount = parts.label;
    counter->animation = parts.object->AddComponent<Animator>(MakeCounterMotion());
    // The target is a child of the counter and not of the icon, so the icon's scaling can't move
    // it. It copies the icon's place once: moving the icon later would leave the target behind.
    return Kit::AddNode(parts.object, "Coin Target", Anchor::Left(parts.icon->Rectangle().AnchoredPosition().x));
}

// Puts the holder on the screen's root object, so its canvas group covers the balance and all else
// on that screen.
Ref<CoinUiParent> AddHolder(const Ref<Canvas>& screen) {
    SceneObject& host = screen->Owner();
    const auto holder = host.AddComponent<CoinUiParent>();
    holder->canvas = screen;
    holder->canvasGroup = host.AddComponent<CanvasGroup>();
    holder->onUpdateCoinTotal = Authored<CoinChannels>().coinTotalUpdated;
    // Comes after the canvas and its group are set. From here on, the four listeners below drive
    // the holder.
    holder->Hide();

    const auto& flow = Authored<FlowChannels>();
    Listen(host, flow.onGameManagerStarted).Add(holder, &CoinUiParent::OnGameManagerStarted);
    Listen(host, flow.gameHasStartedEvent).Add(holder, &CoinUiParent::OnGameHasStarted);
    Listen(host, flow.levelCompletedEvent).Add(holder, &CoinUiParent::OnLevelCompleted);
    // Listens to the channel that the holder also keeps as a field; `AddCoinCounter` gives the
    // manager the same one.
    Listen(host, holder->onUpdateCoinTotal).Add(holder, &CoinUiParent::OnUpdateCoinTotal);
    return holder;
}

// Stacks the prize from back to front: rays of 1000, a glow of 640, then the coin heap of 400 over
// both.
void AddPrize(UICollectRewardContainer& popup, Kit::Parent body) {
    const auto prize = Kit::AddNode(body, "Prize", Anchor::Center(0, 290));
    popup.imageRadialRayon =
        Kit::AddImage(prize, "Rays", Kit::Shapes().rays, Theme::kGold, Anchor::Center().Sized(1000));
    Kit::AddImage(prize, "Glow", Kit::Shapes().glow, kWhite.WithAlpha(0.7F), Anchor::Center().Sized(640));
    popup.rewardIcon = Kit::AddIcon(prize, "Reward", Authored<RewardArt>().coinHeap, Anchor::Center(0, 30).Sized(400));
    // Stands at 290 - 240 = 50 above the middle of the body, clear of the band that starts at
    // `kClaimPopupBandTop`, -60. It is empty until a count is written to it.
    popup.textCountCoins = Kit::AddLabel(prize, "Count", {"", Anchor::Center(0, -240), Theme::kHugeText});
}

// Gives the popup its three answers: claim with a video, claim plainly, or refuse. Each button is
// bound to the popup's own method, and the popup keeps the parts that it has to show or hide.
void AddChoices(const Ref<UICollectRewardContainer>& popup, Kit::Parent body) {
    // The video button and the plain one share this place, so only one of them should show at a
    // time. Its top edge is at -470 + 90 = -380, which leaves 40 below the band that ends at -340.
    const Anchor place = Anchor::Center(0, -470).Sized(640, 180);
    const ClaimButtonParts video = AddClaimButton(body, "ClaimX5", "CLAIM x5", place);
    popup->claimRvBtn = video.claim;
    video.button->onClick.Add(popup, &UICollectRewardContainer::OnClickedClaimX5);

    // The plain button gets a group around it, so that it can be shown or hidden whole through
    // `claimBtn`.
    const auto plain = Kit::AddGroup(body, "Claim Holder", place);
    popup->claimBtn = plain->Owner().AddComponent<UIButtonClaim>();
    popup->claimBtn->canvasGroup = plain;
    popup->claimBtn->SetEnabled(false);  // or its start would paint it as a video button
    Kit::AddButton(plain->Owner(), "Claim", {"CLAIM", Anchor::Fill(), Theme::kGo})
        .button->onClick.Add(popup, &UICollectRewardContainer::OnClickedClaim);

    // The refusal has a group of its own, which lets it fade apart from the claim buttons.
    popup->noThanksBtn = Kit::AddGroup(body, "Refusal", Anchor::Center(0, -650).Sized(560, Theme::kSmallestTarget));
    const Kit::ButtonParts refusal =
        Kit::AddTextButton(popup->noThanksBtn->Owner(), "NoThanks", "No thanks", Anchor::Fill());
    refusal.button->onClick.Add(popup, &UICollectRewardContainer::OnClickedNoThanks);
    refusal.object->AddComponent<ButtonNoThanksVisibility>()->text = refusal.label;
}

}  // namespace

// Both the balance and the holder are made on the screen first, because the manager needs them as
// its destination and its `coinUiParent`.
void AddCoinCounter(Kit::Parent parent) {
    const auto& channels = Authored<CoinChannels>();
    const Ref<Canvas> screen = AddScreen(parent, "Coin Counter", ScreenOrder::kCoins);
    // The manager's object hangs from `parent` and not from the screen, so hiding the screen's
    // group doesn't touch it.
    const auto host = SceneObject::Create("Reward Manager", parent);
    const auto manager = host->AddComponent<RewardManager>();
    manager->coinDestination = AddBalance(screen->Owner());
    manager->coinUiParent = AddHolder(screen);
    manager->coinUITemplate = Authored<CoinAssets>().flyingCoin;
    manager->useRewardManager = channels.useRewardManager;
    manager->onUpdateCoinTotal = channels.coinTotalUpdated;

    Listen(host, channels.collectCoin).Add(manager, &RewardManager::OnCollectCoin);
    Listen(host, channels.coinsClaimed).Add(manager, &RewardManager::OnClickedClaimCoin);
    // Only a light tap is bound to this channel here. No method of the manager is, so a step of
    // the count-up pays nothing through it.
    Listen(host, channels.coinCountedUp).Add(&HapticHelper::LightImpact);
    Listen(host, Authored<ProgressionChannels>().timedEventRefreshed)
        .Add(manager, &RewardManager::OnTemporaryEventsRefreshed);
    const auto& flow = Authored<FlowChannels>();
    Listen(host, flow.levelCompletedEvent).Add(manager, &RewardManager::OnLevelCompleted);
    Listen(host, flow.onMainSceneWillBeReload).Add(manager, &RewardManager::OnMainSceneWillBeReloaded);
}

// Searches the world at each call and returns null while there is no manager, so callers have to
// allow for that.
Ref<SceneObject> CoinTarget() {
    const auto manager = World::FindFirst<RewardManager>();
    return manager ? manager->coinDestination : nullptr;
}

Ref<UICollectRewardContainer> AddClaimPopup(Kit::Parent parent, std::string name) {
    const auto object = Kit::AddNode(parent, std::move(name));
    const auto popup = object->AddComponent<UICollectRewardContainer>();
    popup->noThanksFadeDuration = Authored<CoinAssets>().refusalFadeDuration;
    popup->noThanksFadeDelay = Authored<CoinAssets>().refusalFadeDelay;
    popup->onClickedClaimCoin = Authored<CoinChannels>().coinsClaimed;
    popup->onCollectCoin = Authored<CoinChannels>().coinCountedUp;
    popup->onClickedNextLevelButton = Authored<FlowChannels>().nextLevelClicked;
    // Looked up once, now: a counter that is added later won't reach this popup.
    popup->targetUICoin = CoinTarget();

    const auto body = AddPanelBody(*popup);
    AddPrize(*popup, body);
    AddChoices(popup, Kit::AddNode(body, "Buttons"));
    // Switched off once it is complete. The caller has to activate it for the offer to be seen.
    object->SetActive(false);
    return popup;
}

}  // namespace Zelmor
