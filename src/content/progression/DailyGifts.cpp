/*
 * Builds the daily gifts in two halves that meet through the dailyRewardReady channel: a manager
 * object that holds the calendar's data and the channel, and a popup whose view listens to it with
 * Show. The view receives a gift template, a grid and a separate place for the best day, along
 * with the canvas groups it has to wait for. A coin animator in the dialog links the card to the
 * coin target.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/coins/Coins.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/Buttons.h"
#include "content/kit/Containers.h"
#include "content/kit/KitArt.h"
#include "content/menus/Screens.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionChannels.h"
#include "content/progression/ProgressionValues.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Emoji.h"
#include "rewards/daily/DailyRewardView.h"
#include "ui/buttons/ButtonAnimations.h"

namespace Zelmor {
namespace {

// A gift's width; its height is kCell + 40 = 270. The template, the grid's cells and the best
// day's place all use this pair and must change together.
constexpr float kCell = 230;

Ref<DailyRewardUIGift> MakeGift() {
    const auto object = SceneObject::CreateTemplate("Gift");
    RectTransform::Of(*object).SetSizeDelta({kCell, kCell + 40});
    const auto gift = object->AddComponent<DailyRewardUIGift>();
    Kit::AddWell(object, "Back", Anchor::Fill());
    gift->DayText = Kit::AddLabel(object, "Day", {"", Anchor::Top(34).Sized(kCell, 50), Theme::kSmallText});
    const auto picture = Kit::AddNode(object, "Picture", Anchor::Center(0, -5).Sized(130));
    // The animation sits on the picture's node, so the icon inside moves with it while the day's
    // text and the back stay still.
    gift->ShakingAnim = picture->AddComponent<ButtonScaleAnim>();
    // Starts without a sprite; the closed, rare and opened pictures are handed to the gift further
    // down.
    gift->SpriteImage = Kit::AddIcon(picture, "Gift", nullptr, Anchor::Fill());
    gift->OpenFX =
        Kit::AddImage(object, "Open", Kit::Shapes().glow, Theme::kGold, Anchor::Center(0, -5).Sized(200))->Owner();
    gift->OpenCoin = Kit::AddNode(object, "Coins", Anchor::Bottom(38).Sized(kCell, 56));
    Kit::AddIcon(gift->OpenCoin, "Coin", Kit::Icons().coin, Anchor::Left(50).Sized(48));
    gift->OpenCoinText =
        Kit::AddLabel(gift->OpenCoin, "Amount", {"", Anchor::Center(22).Sized(140, 56), Theme::kSmallText});
    gift->OpenSkin = Kit::AddIcon(object, "Skin", nullptr, Anchor::Bottom(60).Sized(120));
    gift->ClosedDefaultGift = EmojiSprite("🎁");
    gift->ClosedRareGift = EmojiSprite("👑");
    gift->OpenedGift = Kit::Icons().check;
    return gift;
}

struct GiftArt {
    Ref<DailyRewardUIGift> gift = MakeGift();
};

void AddManager() {
    const auto object = SceneObject::Create("Daily Reward Manager");
    const auto manager = object->AddComponent<DailyRewardManager>();
    manager->RewardsData = Authored<ProgressionValues>().dailyGifts;
    manager->OnDailyRewardReadyEvent = Authored<ProgressionChannels>().dailyRewardReady;
}

}  // namespace

void AddDailyGifts(std::vector<Ref<CanvasGroup>> waitFor) {
    AddManager();
    // The offline earnings popup is given kPopup + 10, so the two screens have different places in
    // the order.
    const auto screen = AddScreen({}, "Daily Gifts", ScreenOrder::kPopup + 5);
    const auto view = screen->Owner().AddComponent<DailyRewardView>();
    view->waitFor = std::move(waitFor);
    const Kit::Dialog dialog = Kit::AddDialog(screen->Owner(), "Daily Gift",
                                              {.title = "DAILY GIFT", .anchor = Anchor::Center().Sized(920, 1260)});
    view->ViewRoot = dialog.object;
    // Three cells with two gaps take 3 × 230 + 2 × 20 = 730 of the 780 units across. Two rows take
    // 2 × 270 + 20 = 560, the full height, so a seventh cell would not fit.
    view->GridParent =
        Kit::AddGrid(dialog.card, "Days", Anchor::Top(390).Sized(780, 560), 3, {kCell, kCell + 40}, 20)->Owner();
    view->BestGiftParent = Kit::AddNode(dialog.card, "Best Day", Anchor::Bottom(430).Sized(kCell, kCell + 40));
    // One object is both the best gift's parent and OpenFX, so whatever is done to one happens to
    // the other.
    view->OpenFX = view->BestGiftParent;
    view->GiftTemplate = Authored<GiftArt>().gift;
    Kit::AddButton(dialog.card, "ClaimGift", {"CLAIM", Anchor::Bottom(150).Sized(520, 160), Theme::kGo})
        .button->onClick.Add(view, &DailyRewardView::OnClaimClicked);
    Listen(screen->Owner(), Authored<ProgressionChannels>().dailyRewardReady).Add(view, &DailyRewardView::Show);

    const auto animator =
        Kit::AddNode(dialog.card, "Gift Coins", Anchor::Center())->AddComponent<DefaultMenuCoinUIAnimator>();
    // The coins' origin is this node itself, at the centre of the card.
    animator->CoinsOrigin = animator->Owner();
    animator->CoinsDestination = CoinTarget();
}

}  // namespace Zelmor
