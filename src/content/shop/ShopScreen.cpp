/*
 * Assembles the shop: its root with the managers' references, the full-screen view, and the button
 * that opens it from the start screen. AddShop makes the Shop component first, then AddShopView
 * stacks background, stage, shelf and top bar, and AddShopButton comes last. The helpers mostly
 * create widgets and store them in fields of ShopView, whose code fills and switches them at run
 * time, so many labels and icons start empty. Clicks and channel events are bound here to methods
 * of the shop's components.
 */
#include "content/shop/ShopScreen.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Containers.h"
#include "content/kit/Indicators.h"
#include "content/menus/Screens.h"
#include "content/progression/ProgressionChannels.h"
#include "content/shop/ShopCatalogue.h"
#include "content/shop/ShopStage.h"
#include "content/shop/Skins.h"
#include "engine/canvas/text/Emoji.h"
#include "framework/touch/ScrollRectSwipe.h"
#include "framework/values/CurrentLevel.h"
#include "items/currencies/CurrencyManager.h"
#include "items/payments/PaymentPicker.h"
#include "items/skins/SkinManager.h"
#include "shop/ShopPurchaseHelper.h"
#include "shop/ShopView.h"
#include "shop/buttons/RVButton.h"
#include "shop/buttons/ShopButton.h"
#include "shop/buttons/SoldOutSign.h"
#include "shop/cells/ShopCategoryScrolling.h"

namespace Zelmor {
namespace {

using namespace Kit;

constexpr float kShelfHeight = 1270;  // the stage has the rest
constexpr float kTabHeight = 120;
// Measured from the shelf's bottom to the middle of the strip: a payment area 170 high at 215
// reaches from 130 to 300, and the dot zone, 30 high at 335, starts above it at 320.
constexpr float kPaymentLine = 215;
constexpr float kDotLine = 335;
constexpr Color kSoftText = Color::Hex(0xC5CBFF);
constexpr Color kUnavailable{0.6F, 0.6F, 0.7F, 0.75F};

void AddTopBar(ShopView& view) {
    constexpr float kLine = 100;
    const Ref<SceneObject> screen = view.Owner();
    AddCloseButton(screen, Anchor::TopLeft(Theme::kMargin + 65, kLine).Sized(130))
        .button->onClick.Add(view, &ShopView::Hide);
    view.header = AddLabel(screen, "Title", {"", Anchor::Top(kLine).Sized(380, 0), Theme::kTitleText})->Owner();
    view.CoinDest = AddNode(screen, "Coin Target", Anchor::TopRight(290, kLine));
}

// The button is a clear square of the bar's full height with a smaller icon inside, so the area to
// touch is larger than the arrow that is seen.
void AddArrows(Parent bar, const Ref<ShopCategoryScrolling>& tabs) {
    const auto add = [&](std::string name, SpritePtr icon, const Anchor& anchor) {
        const auto place = AddImage(bar, std::move(name), nullptr, kClear, anchor.Sized(kTabHeight));
        AddIcon(place->Owner(), "Icon", std::move(icon), Anchor::Center().Sized(76));
        const Ref<Button> button = MakeButton(place);
        button->disabledTint = kWhite.WithAlpha(0.25F);
        return button;
    };
    tabs->LeftButton = add("PreviousPage", Icons().left, Anchor::Left(70));
    tabs->RightButton = add("NextPage", Icons().right, Anchor::Right(70));
    tabs->LeftButton->onClick.Add(tabs, &ShopCategoryScrolling::OnLeftArrowClicked);
    tabs->RightButton->onClick.Add(tabs, &ShopCategoryScrolling::OnRightArrowClicked);
}

// Builds the bar along the shelf's top edge. Scrolling and label components share one object, and
// the marker is added before the row of tabs so that it lies behind their labels.
void AddTabs(ShopView& view, Parent shelf) {
    constexpr float kTabWidth = 272;
    AddImage(shelf, "Edge", nullptr, Theme::kInk, Anchor::Top(0).Across(2 * Theme::kOutline));
    view.topBarImage = AddImage(shelf, "Tab Bar", nullptr, kWhite, Anchor::Top(kTabHeight / 2).Across(kTabHeight));
    const Ref<CanvasGroup> group = AddGroup(view.topBarImage->Owner(), "Tabs");
    const Ref<SceneObject> bar = group->Owner();
    const auto labels = bar->AddComponent<SubCategoryDotsZone>();
    labels->canvasGroup = group;
    const auto tabs = bar->AddComponent<ShopCategoryScrolling>();
    tabs->InactiveTextColor = kSoftText;
    tabs->CategorySelection =
        AddImage(bar, "Marker", Shapes().glossyPill, Theme::kAccent, Anchor::Center().Sized(kTabWidth, 88))->Owner();

    const Ref<SceneObject> row = AddRow(bar, "Row", Anchor::Fill(), 0)->Owner();
    // The order matches the catalogue's pages: coins, videos, chest room. A tab is known by its
    // index, so the two lists must stay in step.
    for (const char* name : {"CoinsTab", "VideoTab", "ChestRoomTab"}) {
        const auto tab = AddImage(row, name, nullptr, kClear, Anchor::Center().Sized(kTabWidth, kTabHeight));
        // The count is read before the tab is added to the list, so the three tabs pass 0, 1 and 2
        // to OnCategoryClicked. Moving this below emplace_back would shift them to 1, 2 and 3.
        MakeButton(tab)->onClick.Add(tabs, &ShopCategoryScrolling::OnCategoryClicked, Count(tabs->CategoryPositions));
        tabs->CategoryPositions.emplace_back(tab->Owner());
        tabs->CategoryTexts.push_back(AddLabel(tab->Owner(), "Label", {"", Anchor::Fill(24, 24, 0, 0), 48}));
    }
    // Assigned after the loop, when the three labels are in the list.
    labels->textButtonCategories = tabs->CategoryTexts;
    AddArrows(bar, tabs);
}

// Shared by the buy button and its sold-out sign, so that the sign takes exactly the button's
// place. It spans -470 to 90 from the middle, and the bonus button, from 120 to 470, completes the
// row with a gap of 30.
Anchor BuyButtonPlace() {
    return Anchor::Center(-190).Sized(560, 170);
}

Anchor VideoSkinButtonPlace() {
    return Anchor::Center().Sized(800, 170);
}

// The picker sits on the holder and not on the button inside it. AddPaymentAreas passes that
// holder on as the offer of the sold-out sign, so the sign stands for the whole price node.
Ref<PaymentPicker> AddBuyButton(Parent area) {
    const auto holder = AddNode(area, "Price", BuyButtonPlace());
    const ButtonParts buy = AddButton(holder, "Buy", {.anchor = Anchor::Fill(), .color = Theme::kGo});
    buy.button->disabledTint = kUnavailable;
    AddLabel(buy.object, "Caption", {"UNLOCK RANDOM", Anchor::Top(42).Sized(490, 0), Theme::kSmallText});
    const auto picker = holder->AddComponent<PaymentPicker>();
    picker->buttonPicker = buy.button;
    // Coin and price start blank and are handed to the picker, since they depend on the payment.
    picker->paymentIcon = AddIcon(buy.object, "Coin", nullptr, Anchor::Center(-85, -18).Sized(76));
    picker->paymentValue = AddLabel(
        buy.object, "Label", {"", Anchor::Center(85, -18).Sized(240, 0), Theme::kButtonText, kWhite, TextAlign::Left});
    return picker;
}

// Gives coins for a video and stands beside the buy button in the coins area. The component
// receives its button, value and icon before the click is bound to it.
Ref<RVButton> AddBonusButton(Parent area) {
    const ButtonParts parts =
        AddButton(area, "VideoCoins", {.anchor = Anchor::Center(295).Sized(350, 170), .color = Theme::kVideo});
    parts.button->disabledTint = kUnavailable;
    AddIcon(parts.object, "Video", Icons().video, Anchor::Top(48).Sized(76));
    const auto bonus = parts.object->AddComponent<RVButton>();
    bonus->buttonPicker = parts.button;
    bonus->value = AddLabel(parts.object, "Label", {"", Anchor::Center(-36, -26).Sized(180, 0), 62});
    bonus->icon = AddIcon(parts.object, "Coin", nullptr, Anchor::Center(84, -26).Sized(64));
    parts.button->onClick.Add(bonus, &RVButton::ShowRewardedVideo);
    return bonus;
}

Ref<RVOnlyButton> AddVideoSkinButton(Parent area) {
    const ButtonParts parts = AddVideoButton(area, "VideoSkin", "UNLOCK RANDOM", VideoSkinButtonPlace());
    parts.button->disabledTint = kUnavailable;
    const auto button = parts.object->AddComponent<RVOnlyButton>();
    button->buttonPicker = parts.button;
    parts.button->onClick.Add(button, &RVOnlyButton::ShowRewardedVideo);
    return button;
}

// The sign becomes a sibling of the button, under the same parent, so `place` must be the anchor
// that the button itself was given. It starts hidden and is listed in the view, which can then
// reach the signs of both areas.
void AddSoldOutSign(ShopView& view, const Ref<SceneObject>& button, const Anchor& place) {
    const Ref<SceneObject> well = AddWell(button->Parent(), "Sold Out", place)->Owner();
    AddLabel(well, "Label", {"SOLD OUT", Anchor::Fill(24, 24, 0, 0), Theme::kButtonText, kSoftText});
    const auto sign = well->AddComponent<SoldOutSign>();
    sign->offer = button;
    well->SetActive(false);
    view.soldOutSigns.push_back(sign);
}

// The label is left blank because its message is supplied later; for the chest room it comes from
// the A/B handler.
void AddNotice(Parent area, std::string_view emoji) {
    const Ref<SceneObject> well = AddWell(area, "Notice", Anchor::Center().Sized(880, 150))->Owner();
    AddIcon(well, "Icon", EmojiSprite(emoji), Anchor::Left(95).Sized(96));
    AddLabel(well, "Label", {"", Anchor::Fill(170, 50, 0, 0)});
}

// The four areas lie on the same strip of the shelf and would cover one another, so each starts
// inactive. A sign is added right after its button, because it needs the button's owner and
// parent.
void AddPaymentAreas(ShopView& view, Parent shelf) {
    const auto addArea = [&](std::string name) {
        Ref<SceneObject> area = AddNode(shelf, std::move(name), Anchor::Bottom(kPaymentLine).Across(170));
        area->SetActive(false);
        return area;
    };
    view.paymentArea = addArea("Coins Area");
    view.paymentPicker = AddBuyButton(view.paymentArea);
    AddSoldOutSign(view, view.paymentPicker->Owner(), BuyButtonPlace());
    view.rvButton = AddBonusButton(view.paymentArea);
    view.RVArea = addArea("Video Area");
    view.rvOnlyButton = AddVideoSkinButton(view.RVArea);
    AddSoldOutSign(view, view.rvOnlyButton->Owner(), VideoSkinButtonPlace());
    view.chestRoomArea = addArea("Chest Room Area");
    AddNotice(view.chestRoomArea, "🔑");
    view.comingSoonArea = addArea("Coming Soon Area");
    AddNotice(view.comingSoonArea, "⏳");
}

void AddShelf(ShopView& view) {
    view.categoryBackgroundImage =
        AddImage(view.Owner(), "Shelf", nullptr, kWhite, Anchor::Bottom(kShelfHeight / 2).Across(kShelfHeight));
    const Ref<SceneObject> shelf = view.categoryBackgroundImage->Owner();
    AddTabs(view, shelf);
    // The pages get what the tab bar and dot line leave: 1270 - 120 - 345 = 805 of the shelf's
    // height. Changing either constant resizes them.
    view.scrollRect =
        AddViewport(shelf, "Pages", Anchor::Fill(0, 0, kTabHeight, kDotLine + 10))->AddComponent<ScrollRectSwipe>();
    // Pages are swiped sideways only.
    view.scrollRect->vertical = false;
    view.subCategoryDotZoneParent = AddNode(shelf, "Dot Zone", Anchor::Bottom(kDotLine).Across(30));
    AddPaymentAreas(view, shelf);
}

// The order of the calls is the stacking order: the background goes in first, since it fills the
// screen and would hide whatever came before it, and the node for flying coins last.
Ref<ShopView> AddShopView(Parent root) {
    const Ref<CanvasGroup> group = AddGroup(AddScreen(root, "Shop Canvas", ScreenOrder::kPopup)->Owner(), "Shop View");
    const auto view = group->Owner().AddComponent<ShopView>();
    view->m_Group = group;
    view->OnShopClosed = Authored<ShopCatalogue>().shopClosed;
    view->backgroundImage = AddImage(view->Owner(), "Background", nullptr, kWhite);
    // The background takes touches itself, so that they do not pass through gaps between the
    // widgets to what lies beneath.
    view->backgroundImage->raycastTarget = true;
    // The bottom inset equals the shelf's height, so stage and shelf meet without overlapping. The
    // stage also receives the root, because its 3D models cannot live under the canvas.
    AddShopStage(*view, root, Anchor::Fill(0, 0, 0, kShelfHeight));
    AddShelf(*view);
    AddTopBar(*view);
    view->CointParent = AddNode(view->Owner(), "Flying Coins", Anchor::Bottom(700).Sized(100));
    return view;
}

// The button lives in a layer of the start screen but belongs to the shop's root. It starts
// hidden, with its badge off, and is shown when the game manager reports that it has started.
Ref<ShopButton> AddShopButton(const Ref<Shop>& shop) {
    const auto holder = AddNode(AddStartScreenLayer(shop->Owner(), "Shop Layer"), "Shop Button");
    const ButtonParts parts =
        AddRoundButton(holder, "Shop", {"SHOP", RightColumnSlot(0), Theme::kAccent, EmojiSprite("👕")});
    const auto button = holder->AddComponent<ShopButton>();
    button->currentLevel = CurrentLevel::instance;
    button->gameHasStarted = Authored<SharedValues>().gameHasStarted;
    button->canvas = NestCanvas(holder);
    // Fetched after NestCanvas, which has to run first for the holder to have a raycaster of its
    // own.
    button->graphicRaycaster = holder->GetComponent<GraphicRaycaster>();
    button->Notification = AddBadge(parts.object).object;
    button->Notification->SetActive(false);
    // Comes after the canvas and raycaster are assigned, so that the button has its parts when it
    // is told to hide.
    button->HideButton();

    parts.button->onClick.Add(button, &ShopButton::DisplayShop);
    // The badge is refreshed both when the shop has initialized and at each start of the game
    // manager, so it does not depend on which happens first.
    shop->onInitializeSuccess.Add(button, &ShopButton::RefreshNotification);
    auto& onLevelReady = Listen(shop->Owner(), Authored<FlowChannels>().onGameManagerStarted);
    onLevelReady.Add(button, &ShopButton::ShowButton);
    onLevelReady.Add(button, &ShopButton::RefreshNotification);
    return button;
}

}  // namespace

Ref<ShopButton> AddShop() {
    const auto root = SceneObject::Create("Shop Manager");
    const auto shop = root->AddComponent<Shop>();
    // The result is used on the next line without a check, so a SkinManager must already be in the
    // world.
    shop->skinManager = World::FindFirst<SkinManager>();
    // The starter is set as the current skin before the view is built, so there is a skin to show
    // from the beginning.
    shop->skinManager->currentSkin = Authored<Skins>().starter;
    shop->currencyManager = World::FindFirst<CurrencyManager>();
    shop->shopPurchaseHelper = root->AddComponent<ShopPurchaseHelper>();
    shop->shopView = AddShopView(root);
    Listen(root, Authored<FlowChannels>().levelCompletedEvent).Add(shop, &Shop::OnLevelEnded);
    Listen(root, Authored<ProgressionChannels>().timedEventRefreshed).Add(shop, &Shop::OnTemporaryEventTriggered);
    return AddShopButton(shop);
}

}  // namespace Zelmor
