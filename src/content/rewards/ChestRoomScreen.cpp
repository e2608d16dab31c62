/*
 * Builds the chest room screen: the best prize on top, a card with a grid for chests, and a row
 * for keys in the place where the continue button also goes. Chests and keys are made once as
 * templates, which the two areas receive. Animations report back through events: a clip signals
 * its end, and the animator passes that to the reveal or to the chest's trigger component. The
 * continue button and the one from DressModule both hide the wrapper.
 */
#include "content/Authored.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/Containers.h"
#include "content/rewards/ModuleScreens.h"
#include "content/rewards/RewardArt.h"
#include "content/rewards/RewardPacks.h"
#include "content/rewards/RewardWidgets.h"
#include "engine/animation/Animator.h"
#include "framework/utilities/Layers.h"
#include "rewards/buttons/ButtonHub.h"
#include "rewards/chest_room/Chest.h"
#include "rewards/chest_room/ChestRoom.h"
#include "rewards/chest_room/KeyArea.h"
#include "rewards/modules/RVWrapper.h"

namespace Zelmor {
namespace {

constexpr Vector2 kCell{270, 250};

Ref<SceneObject> MakeTemplate(std::string name, const Anchor& anchor) {
    auto object = SceneObject::CreateTemplate(std::move(name));
    object->SetLayer(Layers::UI);
    anchor.ApplyTo(RectTransform::Of(*object));
    return object;
}

Ref<KeyVisual> MakeKey() {
    const auto object = MakeTemplate("Key", Anchor::Center().Sized(140));
    const auto key = object->AddComponent<KeyVisual>();
    key->fadeLight =
        Kit::AddImage(object, "Light", Kit::Shapes().glow, Theme::kGold.WithAlpha(0.7F), Anchor::Fill(-40));
    key->image = Kit::AddImage(object, "Picture", nullptr, kWhite);
    // One picture serves both states, so what tells them apart is the tint, black at 0.35 alpha
    // for a disabled key.
    key->keyEnable = key->keyDisable = Authored<RewardArt>().key;
    key->disableColor = kBlack.WithAlpha(0.35F);
    return key;
}

AnimatorControllerPtr MakeRevealMotion() {
    auto motion = std::make_shared<AnimatorController>();
    // A single key at scale 0 keeps the reveal out of sight until the trigger.
    motion->AddClip("Hidden", 1).Scale("", Keys({{0, kZero}}));
    // Grows past its size to 1.15 at 0.24 seconds and settles by 0.4, where "Opened" is signalled.
    motion->AddClip("Open", 0.4F).Scale("", Keys({{0, kZero}, {0.6F, Vector3(1.15F)}, {1, kOne}})).Signal(1, "Opened");
    motion->AddTransition({.to = "Open", .when = Condition::Trigger("Open"), .fade = 0});
    return motion;
}

Ref<ChestHidder> MakeReveal(std::string name, Color color, bool showsAmount) {
    const auto object = MakeTemplate(std::move(name), Anchor::Center().Sized(kCell.x, kCell.y));
    // Hidden from the start, before the animator has set anything.
    object->SetLocalScale(0);
    Kit::AddCard(object, "Tile", Anchor::Fill(), color);
    const auto reveal = object->AddComponent<ChestHidder>();
    reveal->image = Kit::AddIcon(object, "Prize", nullptr,
                                 showsAmount ? Anchor::Center(0, 36).Sized(145) : Anchor::Center(0, 8).Sized(210));
    // Made even where no amount is shown, so that `text` is set either way; it is only switched
    // off, and the picture is then larger, 210 instead of 145.
    reveal->text = Kit::AddLabel(object, "Amount", {"", Anchor::Bottom(60).Sized(220, 0), Theme::kButtonText});
    reveal->text->SetEnabled(showsAmount);
    reveal->animator = object->AddComponent<Animator>(MakeRevealMotion());
    reveal->animator->On("Opened").Add(reveal, &ChestHidder::OnOpened);
    return reveal;
}

AnimatorControllerPtr MakeChestMotion() {
    auto motion = std::make_shared<AnimatorController>();
    motion->AddClip("Rest", 1);
    ShakeChest(motion->AddClip("Giggle", 0.5F), 7);
    // The signal sits at the end of the clip, so the chest has finished opening before "Ready"
    // reaches the trigger component.
    AnimationClip& open = motion->AddClip("Open", 0.6F).Signal(1, "Ready");
    // Squashes at 0.18 seconds, shoots up at 0.33 and is back in shape by 0.48, before the clip
    // ends at 0.6.
    open.Scale("Body", Keys({{0, kOne}, {0.3F, {1.15F, 0.8F, 1}}, {0.55F, {0.95F, 1.2F, 1}}, {0.8F, kOne}}));
    OpenLid(open, 0.4F);
    motion->AddTransition({.to = "Open", .when = Condition::Trigger("Open")});
    motion->AddTransition({.from = "Rest", .to = "Giggle", .when = Condition::Trigger("Giggle")});
    // Needs no condition: the shake plays through once and goes back to rest, ready for the next
    // trigger.
    motion->AddTransition({.from = "Giggle", .to = "Rest", .waitsForEnd = true});
    return motion;
}

Ref<Chest> MakeChest() {
    const auto object = MakeTemplate("Chest", Anchor::Center().Sized(kCell.x, kCell.y));
    Kit::AddWell(object, "Well", Anchor::Fill())->raycastTarget = true;
    AddChestPicture(object, 240);
    object->AddComponent<Button>();

    const auto chest = object->AddComponent<Chest>();
    // Each chest has two reveals: a gold tile with a picture alone, and a plain one with a smaller
    // picture above an amount.
    chest->chestHidderBig = MakeReveal("Single Prize", Theme::kGold, false);
    chest->chestHidderText = MakeReveal("Amount Prize", Theme::kPlain, true);
    chest->chestVisual = object->AddComponent<ChestVisual>();
    chest->chestVisual->animator = object->AddComponent<Animator>(MakeChestMotion());
    chest->chestVisual->animator->On("Ready").Add(object->AddComponent<ChestAnimationTrigger>(),
                                                  &ChestAnimationTrigger::ReadyToHide);
    return chest;
}

// Holds both templates in one shared object, so that screens built later take the same ones.
struct ChestRoomTemplates {
    Ref<KeyVisual> key = MakeKey();
    Ref<Chest> chest = MakeChest();
};

Ref<BestRewardArea> AddBestReward(Kit::Parent screen) {
    const auto object = Kit::AddNode(screen, "Best Prize", Anchor::Center(0, 520).Sized(900, 200));
    Kit::AddImage(object, "Glow", Kit::Shapes().glow, Theme::kGold, Anchor::Center(210).Sized(380));
    Kit::AddLabel(object, "Label",
                  {"BEST PRIZE", Anchor::Center(-130).Sized(440, 0), Theme::kButtonText, Theme::kGold});
    const auto area = object->AddComponent<BestRewardArea>();
    area->image = Kit::AddIcon(object, "Prize", nullptr, Anchor::Center(210).Sized(210));
    return area;
}

Ref<ChestArea> AddChests(Kit::Parent screen) {
    const auto card = Kit::AddCard(screen, "Card", Anchor::Center(0, -30).Sized(930, 880)).object;
    const auto area = card->AddComponent<ChestArea>();
    area->chest = Authored<ChestRoomTemplates>().chest;
    // Three cells of 270 take 810 of the card's 930, and three rows of 250 would take 750 of its
    // 880; the rest is left for gaps and margins.
    area->chestGrid = Kit::AddGrid(card, "Grid", Anchor::Fill(0, 0, 0, Theme::kLip), 3, kCell)->Owner();
    return area;
}

}  // namespace

Ref<RVModule> AddChestRoom(const Ref<RVWrapper>& wrapper) {
    const auto screen = Kit::AddNode(wrapper->canvas, "ChestRoom");
    const auto room = screen->AddComponent<ChestRoom>();
    room->data = Authored<RewardPacks>().chestRoom;
    room->onClickedNextLevelButton = Authored<FlowChannels>().nextLevelClicked;
    DressModule(room, "CHEST ROOM", "+3 KEYS", RewardedVideoType::GetReward, Color::Hex(0x2A9DF4))
        ->OnClicked.Add(wrapper, &RVWrapper::Hide);
    room->bestRewardArea = AddBestReward(screen);
    room->chestArea = AddChests(screen);

    // The buttons come only when the keys are spent, and then lie over them.
    SceneObject& keys = Kit::AddRow(screen, "Keys", ModuleButtonPlace())->Owner();
    // Moves the row to the Banner's place among its siblings, so that the Banner and the button
    // added below come after it and are drawn over it.
    keys.SetSiblingIndex(screen->Find("Banner")->SiblingIndex());
    room->keyArea = keys.AddComponent<KeyArea>();
    room->keyArea->keyTemplate = Authored<ChestRoomTemplates>().key;

    const auto leave = AddGoButton(screen, "Continue", "CONTINUE", ModuleButtonPlace());
    leave->OnClicked.Add(wrapper, &RVWrapper::Hide);
    AddButtonGroup(*room->buttonHub, ChestRoom::kContinueButtons, {leave});
    return room;
}

}  // namespace Zelmor
