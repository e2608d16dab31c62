/*
 * Builds the timed events: a manager, a banner that announces an event, and countdowns near the
 * play and shop buttons. Control passes along in two stages. The start of the game manager calls
 * DoRefreshEvents, and the manager's event, timedEventRefreshed, brings up the banner. The
 * banner's view holds timedEventPresented as its end-of-animation event, and the countdowns listen
 * to that one, so they follow the banner instead of appearing with it.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/KitArt.h"
#include "content/kit/Panels.h"
#include "content/menus/Screens.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionChannels.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Emoji.h"
#include "rewards/timed_events/TemporaryEventsManager.h"
#include "rewards/timed_events/TemporaryEventsView.h"

namespace Zelmor {
namespace {

// One colour for each kind of event. The banner is created in gold, and the view receives all
// three so that it can recolour it.
constexpr Color kGoldBanner = Theme::kGold;
constexpr Color kSpeedBanner = Color::Hex(0x38BDF8);
constexpr Color kSkinBanner = Theme::kAccent;

// Stacks three alternative pictures in one node, each filling it, so a single dock is to be
// visible at a time. The skin picture starts without a sprite because it depends on the skin on
// offer, while coin and lightning are fixed.
Ref<TemporaryEventItemSelector> AddSelector(Kit::Parent parent, std::string name, const Anchor& anchor) {
    const auto selector = Kit::AddNode(parent, std::move(name), anchor)->AddComponent<TemporaryEventItemSelector>();
    selector->GoldDock = Kit::AddIcon(selector->Owner(), "Gold", Kit::Icons().coin, Anchor::Fill())->Owner();
    selector->SpeedDock = Kit::AddIcon(selector->Owner(), "Speed", EmojiSprite("⚡"), Anchor::Fill())->Owner();
    selector->SkinDock = Kit::AddNode(selector->Owner(), "Skin Dock");
    selector->SkinIcon = Kit::AddIcon(selector->SkinDock, "Skin", nullptr, Anchor::Fill());
    return selector;
}

void AddManager(const Ref<SceneObject>& root) {
    const auto manager = root->AddComponent<TemporaryEventsManager>();
    manager->OnTemporaryEventRefresh = Authored<ProgressionChannels>().timedEventRefreshed;
    const auto& flow = Authored<FlowChannels>();
    Listen(root, flow.onGameManagerStarted).Add(manager, &TemporaryEventsManager::DoRefreshEvents);
    Listen(root, flow.onMainSceneWillBeReload).Add(manager, &TemporaryEventsManager::OnSceneReloaded);
}

void AddBanner(const Ref<SceneObject>& root) {
    const auto& channels = Authored<ProgressionChannels>();
    // Ordered 10 below kPopup, so the banner ranks under screens such as the quest popup.
    const auto screen = AddScreen(root, "Timed Event Banner", ScreenOrder::kPopup - 10);
    const auto view = screen->Owner().AddComponent<TemporaryEventsView>();
    view->VisualParentDock = Kit::AddGroup(screen->Owner(), "Banner Dock")->Owner();
    view->Banner = Kit::AddImage(view->VisualParentDock, "Banner", Kit::Shapes().raised, kGoldBanner,
                                 Anchor::Center(0, 250).Sized(900, 300));
    view->BannerMask =
        Kit::AddImage(view->Banner->Owner(), "Mask", Kit::Shapes().rounded, kWhite.WithAlpha(0.25F), Anchor::Fill(18));
    view->TitleText =
        Kit::AddLabel(view->Banner->Owner(), "Title", {"LIMITED TIME", Anchor::Top(60), Theme::kSmallText});
    view->EventText =
        Kit::AddLabel(view->Banner->Owner(), "Event", {"", Anchor::Center(90, -20).Sized(600, 110), Theme::kTitleText});
    view->BannerItemSelector = AddSelector(view->Banner->Owner(), "Banner Item", Anchor::Left(150, -20).Sized(150));
    // The flying item is a sibling of the banner dock, not a child, so it can still be seen and
    // moved after the banner is hidden.
    view->FXCanvas = Kit::AddGroup(screen->Owner(), "Flying Item", Anchor::Center().Sized(170));
    view->FXItemSelector = AddSelector(view->FXCanvas->Owner(), "Flying Selector", Anchor::Fill());
    // Two empty nodes that only mark positions. They repeat the anchors used in AddCountdowns,
    // (0.5, 0.28) and right column slot 0, so a move of either place has to be made in both
    // functions.
    view->PlayButtonReference = Kit::AddNode(screen->Owner(), "Play Button Reference", Anchor::At(0.5F, 0.28F));
    view->ShopButtonReference = Kit::AddNode(screen->Owner(), "Shop Button Reference", RightColumnSlot(0));
    view->GoldBannerColor = kGoldBanner;
    view->SpeedBannerColor = kSpeedBanner;
    view->SkinBannerColor = kSkinBanner;
    view->GoldBannerMaskColor = view->SpeedBannerMaskColor = view->SkinBannerMaskColor = kWhite.WithAlpha(0.25F);
    view->OnAnimationDone = channels.timedEventPresented;
    Listen(screen->Owner(), channels.timedEventRefreshed).Add(view, &TemporaryEventsView::OnTemporaryEventRefreshed);
}

// Handler has to derive from TemporaryEventHandler, whose member function is bound below. The
// component sits on the outer node and the visible pill is its child, so hiding TimerDock does not
// switch off the listener.
template <class Handler>
Ref<Handler> AddCountdown(Kit::Parent layer, std::string name, const Anchor& anchor) {
    const auto handler = Kit::AddNode(layer, std::move(name), anchor)->AddComponent<Handler>();
    handler->TimerDock =
        Kit::AddImage(handler->Owner(), "Timer Dock", Kit::Shapes().pill, Theme::kDim, Anchor::Fill())->Owner();
    handler->Timer =
        Kit::AddLabel(handler->TimerDock, "Timer", {"", Anchor::Center(30).Sized(180, 60), Theme::kSmallText});
    // Listens to the presented channel. With timedEventRefreshed here, the countdown would react
    // while the banner is still playing.
    Listen(handler->Owner(), Authored<ProgressionChannels>().timedEventPresented)
        .Add(handler, &TemporaryEventHandler::OnTemporaryEventRefreshed);
    return handler;
}

void AddCountdowns(const Ref<SceneObject>& root) {
    const auto layer = AddStartScreenLayer(root, "Timed Event Countdowns");
    const auto play = AddCountdown<PlayButtonTemporaryEventsHandler>(
        layer, "Play Countdown", Anchor::At(0.5F, 0.28F).Moved(0, 140).Sized(300, 76));
    // Splits the event types between the two places: gold and speed go to the play button, the
    // free skin to the shop. A new type needs an entry in one of these lists to get a countdown.
    play->TriggeredEvents = {TemporaryEventType::GOLD_BONUS, TemporaryEventType::SPEED_BONUS};
    // The gold and speed icons share one spot on the pill, since the timer shows one event at a
    // time.
    play->GoldIcon = Kit::AddIcon(play->TimerDock, "Gold", Kit::Icons().coin, Anchor::Left(40).Sized(60))->Owner();
    play->SpeedIcon = Kit::AddIcon(play->TimerDock, "Speed", EmojiSprite("⚡"), Anchor::Left(40).Sized(60))->Owner();

    const auto shop = AddCountdown<ShopTemporaryEventsHandler>(layer, "Shop Countdown",
                                                               RightColumnSlot(0).Moved(0, 125).Sized(220, 64));
    shop->TriggeredEvents = {TemporaryEventType::FREE_SKIN};
    shop->SkinIcon = Kit::AddIcon(shop->TimerDock, "Skin", nullptr, Anchor::Left(30).Sized(56));
}

}  // namespace

// The manager sits on the root itself, and the banner and the countdowns hang below it, so the
// whole feature is moved or removed through one object.
void AddTimedEvents(Kit::Parent parent) {
    const auto root = Kit::AddNode(parent, "Timed Events");
    AddManager(root);
    AddBanner(root);
    AddCountdowns(root);
}

}  // namespace Zelmor
