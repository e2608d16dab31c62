/*
 * Builds the quest popup, the button that stands for it in the left column, and the object that
 * runs the quest logic, then ties them to game events. AddManager connects the logic to the flow,
 * coin and rank channels, while AddQuestsView assembles the dialog around the row and step
 * templates held in QuestArt. The quests button is made last and handed to a visibility object,
 * which also looks up the shop, free chest and wheel buttons. Those three have to be in the world
 * before AddQuests is called, because the lookup happens during that call.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/coins/CoinChannels.h"
#include "content/coins/Coins.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Buttons.h"
#include "content/kit/Containers.h"
#include "content/kit/Indicators.h"
#include "content/kit/KitArt.h"
#include "content/menus/MenuChannels.h"
#include "content/menus/Screens.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionValues.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/scene/World.h"
#include "rewards/free_chest/FreeChestButton.h"
#include "rewards/quests/QuestsManager.h"
#include "rewards/quests/QuestsView.h"
#include "rewards/shortcuts/RavelinButtonsVisibility.h"
#include "rewards/wheel/ButtonWOF.h"
#include "shop/buttons/ShopButton.h"
#include "ui/settings/UpgradeButtonSO.h"

namespace Zelmor {
namespace {

// The width matches the 840 of the "Rows" column and of the global quest well, so a change here
// has to be made there too.
constexpr float kRowWidth = 840;
constexpr float kRowHeight = 230;

// Builds one quest row as a template, with empty texts for its component to fill. The upper half
// holds the description and the reward, and the lower half holds one of two docks.
Ref<QuestUIElement> MakeRow() {
    const auto object = SceneObject::CreateTemplate("Quest");
    RectTransform::Of(*object).SetSizeDelta({kRowWidth, kRowHeight});
    const auto row = object->AddComponent<QuestUIElement>();
    Kit::AddWell(object, "Back", Anchor::Fill());
    row->Desc = Kit::AddLabel(
        object, "Desc", {"", Anchor::TopLeft(300, 60).Sized(560, 70), Theme::kSmallText, kWhite, TextAlign::Left});
    Kit::AddIcon(object, "Reward Coin", Kit::Icons().coin, Anchor::TopRight(185, 60).Sized(48));
    row->RewardQuantity = Kit::AddLabel(
        object, "Reward", {"", Anchor::TopRight(90, 60).Sized(130, 70), Theme::kBodyText, kWhite, TextAlign::Left});

    // DefaultDock (progress and skip) and ClaimDock (claim button) lie over the same bottom strip,
    // both centred on height 65. They are alternatives: with both visible, the wide claim button
    // would cover the bar.
    row->DefaultDock = Kit::AddNode(object, "Progress Dock");
    const Kit::ProgressBar bar =
        Kit::AddProgressBar(row->DefaultDock, "Progress", Anchor::BottomLeft(300, 65).Sized(540, 56));
    row->ProgressFiller = bar.fill;
    // The click is bound to the template's own QuestUIElement. A copy of the row acts on its own
    // quest only if this binding leads to the copy's component.
    Kit::AddVideoButton(row->DefaultDock, "Skip Quest", "SKIP", Anchor::BottomRight(140, 65).Sized(240, 120))
        .button->onClick.Add(row, &QuestUIElement::OnSkipClicked);

    row->ClaimDock = Kit::AddNode(object, "Claim Dock");
    Kit::AddButton(row->ClaimDock, "Claim Quest",
                   {"CLAIM", Anchor::Bottom(65).Sized(500, 120), Theme::kGo, {}, Theme::kBodyText})
        .button->onClick.Add(row, &QuestUIElement::OnClaimClicked);
    return row;
}

// The step has no sprite of its own, because the view receives the done and undone pictures
// separately and a step can switch between them.
Ref<Image> MakeStep() {
    const auto object = SceneObject::CreateTemplate("Global Step");
    return Kit::AddIcon(object, "Step", nullptr, Anchor::Center().Sized(90));
}

// Groups what the view needs to fill itself at run time: two templates to copy and two sprites for
// the steps of the global quest.
struct QuestArt {
    Ref<QuestUIElement> row = MakeRow();
    Ref<Image> step = MakeStep();
    SpritePtr done = Kit::Icons().star;
    SpritePtr undone = EmojiSprite("⚪");
};

// Fills the global quest fields of a view that already exists. As in a row, the reward dock and
// the claim dock share one place near the bottom of the well, so one is to be shown at a time.
void AddGlobalQuest(QuestsView& view, Kit::Parent card) {
    const auto global = Kit::AddWell(card, "Global Quest", Anchor::Bottom(200).Sized(840, 300));
    view.GlobalQuestDesc =
        Kit::AddLabel(global->Owner(), "Global Desc", {"", Anchor::Top(50).Sized(780, 70), Theme::kSmallText});
    view.GlobalQuestToggleParent =
        Kit::AddRow(global->Owner(), "Steps", Anchor::Center(0, 10).Sized(600, 100), 12)->Owner();
    view.GlobalQuestDefaultDock =
        Kit::AddNode(global->Owner(), "Global Reward Dock", Anchor::Bottom(55).Sized(600, 80));
    Kit::AddIcon(view.GlobalQuestDefaultDock, "Global Reward Coin", Kit::Icons().coin, Anchor::Center(-40).Sized(48));
    view.GlobalQuestReward =
        Kit::AddLabel(view.GlobalQuestDefaultDock, "Global Reward",
                      {"", Anchor::Center(50).Sized(120, 80), Theme::kBodyText, kWhite, TextAlign::Left});
    view.GlobalQuestClaimDock = Kit::AddNode(global->Owner(), "Global Claim Dock", Anchor::Bottom(60).Sized(500, 110));
    // The binding needs a Ref, so one is made from the address of the view. The view must
    // therefore be a component owned by a scene object, never a local variable.
    Kit::AddButton(view.GlobalQuestClaimDock, "Claim Global",
                   {"CLAIM BONUS", Anchor::Fill(), Theme::kGo, {}, Theme::kBodyText})
        .button->onClick.Add(Ref<QuestsView>(&view), &QuestsView::ClaimGlobalReward);
}

Ref<QuestsView> AddQuestsView() {
    const auto screen = AddScreen({}, "Quests", ScreenOrder::kPopup);
    const Kit::Dialog dialog =
        Kit::AddDialog(screen->Owner(), "Quests View",
                       {.title = "QUESTS", .anchor = Anchor::Center().Sized(960, 1400), .closable = true});
    const auto view = dialog.object->AddComponent<QuestsView>();
    view->m_Group = dialog.group;
    dialog.close->onClick.Add(view, &QuestsView::Close);
    // Three rows fit: 3 x 230 plus two gaps of 20 is 730, within the height of 740. A fourth row
    // would need 980.
    view->QuestsParent = Kit::AddColumn(dialog.card, "Rows", Anchor::Top(470).Sized(840, 740), 20)->Owner();
    view->QuestUIElementTemplate = Authored<QuestArt>().row;
    view->DefaultGlobalQuestToggle = Authored<QuestArt>().step;
    view->DoneSprite = Authored<QuestArt>().done;
    view->UndoneSprite = Authored<QuestArt>().undone;
    // Uses the same anchor as the global quest well, 200 from the bottom of the card, so the coin
    // source lies on that well.
    view->CoinParent = Kit::AddNode(dialog.card, "Coin Source", Anchor::Bottom(200));
    view->CoinDestination = CoinTarget();
    AddGlobalQuest(*view, dialog.card);
    return view;
}

// The QuestsButton component sits on the dock and the clickable round button is its child. The
// dock also gets a nested canvas, which the component holds next to the shared gameHasStarted
// value.
Ref<QuestsButton> AddQuestsButton(Kit::Parent layer) {
    const auto dock = Kit::AddNode(layer, "Quests Dock", LeftColumnSlot(1));
    const auto button = dock->AddComponent<QuestsButton>();
    button->canvas = Kit::NestCanvas(dock);
    button->gameHasStarted = Authored<SharedValues>().gameHasStarted;
    const Kit::ButtonParts parts =
        Kit::AddRoundButton(dock, "Quests", {.label = "QUESTS", .anchor = Anchor::Fill(), .icon = EmojiSprite("📜")});
    parts.button->onClick.Add(button, &QuestsButton::DisplayQuests);
    button->Notification = Kit::AddBadge(parts.object).object;
    return button;
}

/// The wheel and the free chest are made before, in the same scene, and the shop lasts for the run.
void AddMetaButtonsVisibility(const Ref<QuestsButton>& quests) {
    const auto visibility = SceneObject::Create("Meta Buttons Visibility")->AddComponent<RavelinButtonsVisibility>();
    visibility->_shopButton = World::FindFirst<ShopButton>();
    visibility->_freeChestButton = World::FindFirst<FreeChestButton>();
    visibility->_buttonWOF = World::FindFirst<ButtonWOF>();
    visibility->_questsButton = quests;
    const auto& flow = Authored<FlowChannels>();
    Listen(visibility->Owner(), flow.onGameManagerStarted)
        .Add(visibility, &RavelinButtonsVisibility::OnGameManagerStarted);
    Listen(visibility->Owner(), flow.gameHasStartedEvent).Add(visibility, &RavelinButtonsVisibility::OnGameStarted);
}

void AddManager() {
    const auto object = SceneObject::Create("Quests Manager");
    // The object stays inactive until the config, the level and the listeners are in place, so the
    // manager does not start work with empty fields. Keep SetActive(true) as the last step.
    object->SetActive(false);
    const auto manager = object->AddComponent<QuestsManager>();
    manager->Config = Authored<ProgressionValues>().quests;
    // This is the level of the same upgrade that the OFFLINE button in Upgrades.cpp is given.
    // offlineEarnings is dereferenced here, so it must already be set in ProgressionValues.
    manager->OfflineEarningsLevel = Authored<ProgressionValues>().offlineEarnings->Level;
    const auto& flow = Authored<FlowChannels>();
    // The channel carries a bool and OnGameStart takes none, hence the lambda: true starts the
    // quests' run and false is ignored.
    Listen(object, flow.gameHasStartedEvent).Add([manager](bool started) {
        if (started) manager->OnGameStart();
    });
    Listen(object, flow.levelCompletedEvent).Add(manager, &QuestsManager::OnGameEnded);
    Listen(object, flow.gameOverWhyEvent).Add(manager, &QuestsManager::OnGameOver);
    Listen(object, Authored<CoinChannels>().collectCoin).Add(manager, &QuestsManager::OnCollectCoin);
    // Added without the manager instance, unlike the handlers above, so it works on no particular
    // QuestsManager object.
    Listen(object, Authored<MenuChannels>().playerRankChanged).Add(&QuestsManager::OnRankChanged);
    object->SetActive(true);
}

}  // namespace

void AddQuests(Kit::Parent buttonLayer) {
    AddManager();
    AddQuestsView();
    AddMetaButtonsVisibility(AddQuestsButton(buttonLayer));
}

}  // namespace Zelmor
