/*
 * Builds three test scenes: the reward menus, the failure view by itself, and a set of celebration
 * effects. The helpers build a feature and often tie it to a board button, by putting a demo
 * component on the board's screen and giving it the objects it works on. The rewards scene makes
 * its modules first, because the buttons for the wheel, chest and item claims take them from the
 * wrapper. The coin template and the demo gem live in DemoAssets, reached through Authored.
 */
#include "content/test_scenes/RewardScenes.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/coins/CoinChannels.h"
#include "content/effects/InterfaceEffects.h"
#include "content/items/Currencies.h"
#include "content/menus/Screens.h"
#include "content/rewards/RewardArt.h"
#include "content/rewards/RewardModules.h"
#include "content/rewards/RewardWidgets.h"
#include "content/shop/Skins.h"
#include "content/test_scenes/Scenery.h"
#include "content/track/Props.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ab_tests/ABTestHandlerInterface.h"
#include "framework/time/Delay.h"
#include "items/currencies/Currency.h"
#include "rewards/buttons/ButtonHandler.h"
#include "rewards/buttons/ButtonHub.h"
#include "rewards/buttons/RVLoadingSprite.h"
#include "rewards/chest_room/ChestRoom.h"
#include "rewards/item_rewards/ItemDemos.h"
#include "rewards/modules/EndViews.h"
#include "rewards/modules/RVWrapper.h"
#include "rewards/wheel/ButtonWOF.h"
#include "ui/buttons/ButtonAnimations.h"
#include "ui/coins/Coin3D.h"
#include "ui/effects/BackgroundEffects.h"
#include "ui/effects/ConfettiGameOver.h"
#include "ui/effects/ITextScoreInGame.h"
#include "ui/effects/UIConfettis.h"

namespace Zelmor {
namespace {

Ref<Coin3D> MakeWorldCoin() {
    const auto object = SceneObject::CreateTemplate("World Coin");
    AddCoinModel(*object)->SetLocalScale(0.3F);  // its spawners enlarge it fivefold
    const auto coin = object->AddComponent<Coin3D>();
    coin->onCollectCoinEvent = Authored<CoinChannels>().collectCoin;
    return coin;
}

struct DemoAssets {
    // Member initialisers run first, so the coin template is made before the gem is created and
    // given its icon.
    DemoAssets() { Create(gem, "Demo/Gem").icon = EmojiSprite("💎"); }

    Ref<Currency> gem;
    Ref<Coin3D> worldCoin = MakeWorldCoin();
};

// Makes an end view's dialog with its refusal; AddOffer adds the offers. ViewType must be both an
// OfferView and a FadingView, since the refusal is tied to a handler of each.
template <class ViewType>
Ref<ViewType> AddEndView(std::string title) {
    const Kit::Dialog dialog =
        Kit::AddDialog(AddScreen({}, title, ScreenOrder::kPopup)->Owner(), "View", {.title = title});
    const Ref<ViewType> view = dialog.object->template AddComponent<ViewType>();
    view->m_Group = dialog.group;
    view->icon = Kit::AddIcon(dialog.card, "Icon", nullptr, Anchor::Top(340).Sized(360));
    // The hub sits on the card, which is why AddOffer can use the hub's owner as the parent of its
    // buttons.
    view->buttonHub = dialog.card->template AddComponent<ButtonHub>();
    const auto refusal = AddRefusal(dialog.card, Anchor::Bottom(110));
    // The answer is registered ahead of the hiding; AddOffer keeps the same order.
    refusal->OnClicked.Add(view, &OfferView::OnContinueButton);
    refusal->OnClicked.Add(view, &FadingView::Hide);
    return view;
}

void AddOffer(const Ref<OfferView>& view, std::string_view group, std::string label, RewardedVideoType type) {
    const auto button =
        AddOfferButton(view->buttonHub->Owner(), std::move(label), Anchor::Bottom(290).Sized(640, 170), type);
    button->OnRVEnded.Add(view, &OfferView::OnRewardedVideoCompleted);
    button->OnRVEnded.Add(view, &FadingView::Hide);
    // The group holds one button. The failure view's two offers share one anchor, so they cover
    // the same spot and differ in group.
    AddButtonGroup(*view->buttonHub, group, {button});
}

Ref<FailureView> AddFailureView() {
    const auto failure = AddEndView<FailureView>("TOO BAD");
    failure->spriteRevive = EmojiSprite("💖");
    failure->spriteNextLevel = EmojiSprite("🏁");
    AddOffer(failure, "Revive", "REVIVE", RewardedVideoType::Revive);
    AddOffer(failure, "Skip Level", "SKIP LEVEL", RewardedVideoType::SkipLevel);
    return failure;
}

void AddEndViews(Scenery::ButtonBoard& board) {
    const auto success = AddEndView<SuccessView>("WELL DONE");
    success->spriteReward = Authored<RewardArt>().coinHeap;
    AddOffer(success, "RewardedVideo", "BONUS", RewardedVideoType::GetReward);
    board.Add("Success view").Add(success, &SuccessView::Show, "");

    board.Add("Failure view").Add(AddFailureView(), &FailureView::Show, "");
}

void AddModuleButtons(Scenery::ButtonBoard& board, const RVWrapper& wrapper) {
    // The labels rest on the order of the modules: the first has to be the wheel and the last the
    // free chest. The list must not be empty, as front and back need an element.
    for (const auto& [label, module] :
         {std::pair("Wheel", wrapper.rvModules.front()), {"Free chest", wrapper.rvModules.back()}}) {
        // A fresh opener per module, as each holds just one.
        const auto opener = board.screen->AddComponent<WOFButton>();
        opener->module = module;
        board.Add(label, Theme::kGo).Add(opener, &WOFButton::DisplayWOF);
    }
    board.Add("Chest room", Theme::kGo)
        .Add(board.screen->AddComponent<Demo_ChestRoomButton>(), &Demo_ChestRoomButton::ShowChestRoom);
    *ABTestHandlerInterface::testingMeta = true;
    AddFreeChestButton(board.screen, RightColumnSlot(0));
}

void AddItemButtons(Scenery::ButtonBoard& board, const RVModule& module) {
    const auto claim = board.screen->AddComponent<DemoButton>();
    claim->itemClaimer = module.itemClaimer;
    // The component gets its own copy of the list of skins.
    claim->skins.assign(Authored<Skins>().forChests.begin(), Authored<Skins>().forChests.end());
    board.Add("Claim popup").Add(claim, &DemoButton::LaunchItemClaimer);

    const auto bursts = board.screen->AddComponent<ButtonFeatures>();
    // The burst's two ends lie on a canvas of their own, apart from the board.
    const auto overlay = Kit::AddCanvas({}, "Burst Ends");
    bursts->origin = Kit::AddNode(overlay->Owner(), "Origin", Anchor::Center(0, 200));
    bursts->destination = Kit::AddNode(overlay->Owner(), "Destination", Anchor::TopRight(220, 100));
    bursts->animation = module.itemAnimation;
    bursts->coin = Authored<Currencies>().coins;
    bursts->gem = Authored<DemoAssets>().gem;
    bursts->coinQuantity = 12;
    bursts->gemQuantity = 5;
    board.Add("Coin burst").Add(bursts, &ButtonFeatures::AddCoins);
    board.Add("Gem burst").Add(bursts, &ButtonFeatures::AddGems);
}

/// Ten seconds, shown as a bar under the button.
Ref<DelayBar> AddTimeLeft(const Kit::ButtonParts& parts) {
    const auto bar =
        Kit::AddImage(parts.object, "Time Left", Kit::Shapes().pill, kWhite, Anchor::Bottom(-30).Across(24));
    bar->fillMethod = FillMethod::Horizontal;
    const auto countdown = bar->Owner().AddComponent<DelayBar>();
    // It does not run from the start; the button handler that receives it as `delay` is left to
    // set it going.
    countdown->atStart = false;
    countdown->isInversed = true;
    countdown->delay = 10;
    return countdown;
}

/// It runs out ten seconds after there is a video to show.
void AddTimedOffer(Kit::Parent screen) {
    const Kit::ButtonParts parts = Kit::AddVideoButton(screen, "Timed offer", "Timed offer", Anchor::Top(460));
    parts.button->disabledTint = Theme::kMuted;
    // The right side of an assignment is evaluated first since C++17, so the bar and its countdown
    // exist before the handler is added.
    AddHandler<ButtonRVDelayed>(parts)->delay = AddTimeLeft(parts);
}

/// Its countdown starts again whenever it appears, and its taps are logged.
void AddTimedButton(Kit::Parent screen) {
    const Kit::ButtonParts parts =
        Kit::AddButton(screen, "Timed button", {.label = "Timed button", .anchor = Anchor::Top(720)});
    const auto button = AddHandler<ButtonDelayed>(parts);
    button->delay = AddTimeLeft(parts);
    AddSteadySweep(parts);
    // The handler was kept in a variable because this demo component needs it too.
    screen->AddComponent<ButtonStandardDemo>()->buttonStandard = button;
}

/// Its picture spins while there is no video, and it is locked meanwhile.
void AddCheckedOffer(Kit::Parent screen) {
    const Kit::ButtonParts parts = Kit::AddVideoButton(screen, "Checked offer", "Checked offer", Anchor::Top(960));
    parts.button->disabledTint = Theme::kMuted;
    const auto loading = parts.object->AddComponent<RVLoadingSprite>();
    // The button's own icon is the picture that gives way to the spinner.
    loading->DefaultImage = parts.icon;
    loading->LoadingSprite = Authored<RewardArt>().spinner;
    loading->HandleInteractivity = true;
}

Ref<Coin3DSpawnablManager> AddWorldCoins() {
    const auto layouts = SceneObject::Create("Coin Layouts")->AddComponent<Coin3DSpawnablManager>();
    const auto row = layouts->Owner().CreateChild("Row", kUp)->AddComponent<Coin3DSpawnable>();
    row->template_ = Authored<DemoAssets>().worldCoin;
    // Two coins, 4 apart and centred on the row.
    row->localPositions = {-2.0F * kRight, 2.0F * kRight};
    // Only the row is in the manager's list; the pair is of a self-spawning kind and stays out of
    // it.
    layouts->list = {row};

    const auto pair = layouts->Owner().CreateChild("Pair", 2.5F * kUp)->AddComponent<Coin3DSelfSpawn>();
    pair->template_ = row->template_;
    pair->doubleCoins = true;
    return layouts;
}

Ref<ConfettiGameOver> AddPaperBurst(Kit::Parent screen) {
    const auto burst = screen->AddComponent<ConfettiGameOver>();
    burst->leftTarget = Kit::AddNode(screen, "Left Target", Anchor::At(0.25F, 0.45F));
    burst->rightTarget = Kit::AddNode(screen, "Right Target", Anchor::At(0.85F, 0.45F));
    burst->jumpMax = 400;
    // Pointers, so that the loop fills the component's own lists. Each list is topped up to 16
    // papers, which are made clear and without a sprite.
    for (auto* side : {&burst->imagesLeft, &burst->imagesRight}) {
        while (side->size() < 16)
            side->push_back(Kit::AddImage(screen, "Paper", nullptr, kClear, Anchor::Center().Sized(50, 30)));
    }
    return burst;
}

void FloatText(Kit::Parent canvas) {
    // Readied on each tap, ahead of the request for an instance on the next line.
    FloatingTextTemplate()->InitPool({});
    const auto text = FloatingTextTemplate()->GetPooledInstance<ITextScoreInGame>(canvas, Keep::LocalPose);
    text->INIT("+10", 2.0F * kUp);
}

/// Gold motes that drift up behind the stage for as long as the scene is open.
void AddBackgroundMotes() {
    const auto object = SceneObject::Create("Background Motes");
    object->SetPosition({0, -1, 8});
    const auto motes = object->AddComponent<ParticleSystem>();
    motes->loops = true;
    motes->rate = 14;
    motes->shape = {.box = {16, 1, 6}, .spread = 15};
    motes->lifetime = {4, 6};
    motes->speed = {0.6F, 1.2F};
    motes->size = {0.08F, 0.16F};
    motes->startColor = Theme::kGold;
    // Grows over the first fifth of its life and shrinks to nothing by the end, so a mote neither
    // pops in nor out; with 5 seconds to live, it is full size after 1.
    motes->sizeOverLife = {{0, 0}, {0.2F, 1}, {1, 0}};
    object->AddComponent<ParticleBackgroundLogic>();
}

/// A burst of sparks over the stage that removes itself once the last spark has died.
void BurstSparks() {
    const auto object = SceneObject::Create("Sparks");
    object->SetPosition({0, 2, 0});
    const auto sparks = object->AddComponent<ParticleSystem>();
    sparks->duration = 0.1F;
    // One burst of 60 at time 0; the longest lived spark is gone after 1.1 seconds, and the object
    // can go then.
    sparks->bursts = {{0, 60}};
    sparks->lifetime = {0.5F, 1.1F};
    sparks->speed = {4, 9};
    sparks->size = {0.06F, 0.12F};
    sparks->stretch = 0.04F;
    sparks->gravity = {0, -9, 0};
    sparks->drag = 0.8F;
    sparks->palette = {Theme::kGold, kWhite, Theme::kAccent};
    object->AddComponent<DestroyParticleWhenEnded>();
}

}  // namespace

void BuildRewardsScene() {
    const Ref<RVWrapper> wrapper = AddRewardModules();
    Scenery::ButtonBoard board("REWARDS");
    AddModuleButtons(board, *wrapper);
    // Claims and bursts borrow the claimer and the animation of the first module, the one labelled
    // Wheel.
    AddItemButtons(board, *wrapper->rvModules.front());
    AddEndViews(board);
    AddTimedOffer(board.screen);
    AddTimedButton(board.screen);
    AddCheckedOffer(board.screen);
    board.CoverInterface();
}

void BuildFailureViewScene() {
    Scenery::ButtonBoard board("FAILURE VIEW");
    // The view is built as in the rewards scene, but is handed to a demo component instead of a
    // board button.
    board.screen->AddComponent<DemoViewFailure>()->failureView = AddFailureView();
    board.CoverInterface();
}

void BuildCelebrationsScene() {
    Scenery::AddView({0, 5, -13}, {0, 1, 0});
    Scenery::AddStage(3, 2);
    // One camera serves both the texts' canvas and the confetti.
    const Ref<Camera> camera = Kit::AddInterfaceCamera({});
    const Ref<SceneObject> texts = Kit::AddCanvas({}, "Texts", {camera})->Owner();

    Scenery::ButtonBoard board("CELEBRATIONS");
    board.Add("More coins").Add(AddWorldCoins(), &Coin3DSpawnablManager::DOSPAWN, 1);
    board.Add("Confetti").Add(AddInterfaceConfetti({}, camera), &UIConfettis::Show);
    board.Add("Paper burst").Add(AddPaperBurst(board.screen), &ConfettiGameOver::DOAnim);
    board.Add("Floating text").Add([texts] { FloatText(texts); });
    board.Add("Sparks", Theme::kGo).Add(&BurstSparks);
    // Finds the button by the name it was added under, so this has to follow the Add above and
    // change with its label.
    board.screen->Find("Sparks")->Find("Label")->AddComponent<ButtonAnimationScale>();
    AddBackgroundMotes();
}

}  // namespace Zelmor
