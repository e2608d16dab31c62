/*
 * Builds the interface that lies over the track and ties it to the flow of a level. AddRacePanel
 * makes one UIPanelInGame and a body under it, and the helpers fill that body with headlines,
 * progress widgets, score, button and instruction, storing in the panel what it has to drive.
 * Progress then arrives through channels: Connect passes their amounts on to the panel, and a
 * StepFeeder on the panel's object is given the player's progress. The visible parts live in the
 * body, while several of the components that drive them sit on the panel's own object.
 */
#include "content/menus/RacePanel.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/art/Logo.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Indicators.h"
#include "content/kit/Panels.h"
#include "content/menus/MenuChannels.h"
#include "content/menus/MenuSettings.h"
#include "content/menus/ProgressWidgets.h"
#include "content/menus/Ribbon.h"
#include "content/menus/Screens.h"
#include "content/menus/TutorialHints.h"
#include "engine/canvas/text/Emoji.h"
#include "ui/buttons/ButtonBackInGame.h"
#include "ui/panels/PanelElements.h"
#include "ui/panels/UIPanelInGame.h"
#include "ui/progress/FillImage.h"
#include "ui/progress/FillImageWithIcon.h"
#include "ui/progress/StarsPanel.h"
#include "ui/progress/StepFeeder.h"
#include "ui/progress/UIGridManager.h"
#include "ui/progress/UITextBestScore.h"
#include "ui/progress/UiGridStepToBonus.h"
#include "ui/tutorials/UITutoContainer.h"

namespace Zelmor {
namespace {

constexpr int kDots = 5;
// Dots of 84 at this pitch leave gaps of 20. Five dots need four pitches, so the line is 416 long
// and the dots are centred at 0, 104, 208, 312 and 416.
constexpr float kDotPitch = 104;

// Gives a dot the pictures for all its states at once: done, here and bonus. The element holds
// references to them, so changing state needs no new nodes.
Ref<UIGridStepToBonusElement> AddDot(Kit::Parent line, int index) {
    const Anchor place = Anchor::Left(kDotPitch * static_cast<float>(index)).Sized(84);
    const Kit::Plate disc = Kit::AddDisc(line, "Dot", place, kWhite);
    disc.face->raycastTarget = false;
    auto dot = disc.object->AddComponent<UIGridStepToBonusElement>();
    dot->outline = disc.outline;
    dot->inner = disc.face;
    dot->iconValidatedLevel = Kit::AddIcon(disc.object, "Done", Kit::Icons().check, Anchor::Fill(6));
    dot->iconValidatedLevel->color = Theme::kGo;
    dot->iconCurrentPosition = Kit::AddIcon(disc.object, "Here", Kit::Icons().play, Anchor::Fill(14));
    dot->iconCurrentPosition->color = Theme::kPlain;
    dot->imageIconBonus = Kit::AddIcon(disc.object, "Bonus", EmojiSprite("💎"), Anchor::Fill(16));
    dot->textBonus =
        Kit::AddLabel(disc.object, "Bonus Label", {"", Anchor::Bottom(-22).Sized(220, 0), 36, Theme::kGold});
    return dot;
}

// The visible row is a child of the component's object, so it can be hidden while the component
// stays active. The listeners go on `host` and not in the body.
void AddStepsToBonus(Kit::Parent body, Kit::Parent host) {
    const auto row = Kit::AddNode(body, "Steps To Bonus")->AddComponent<UiGridStepToBonus>();
    row->totalSteps = Authored<SharedValues>().totalStepsToBonus;
    row->currentStep = Authored<MenuValues>().stepToBonus;
    row->containerBar = Kit::AddNode(row->Owner(), "Row");
    row->textLevel = Kit::AddLabel(row->containerBar, "Level", {"", Anchor::Top(104).Sized(400, 0), Theme::kTitleText});
    const Anchor linePlace = Anchor::Top(222).Sized(kDotPitch * (kDots - 1), 18);
    const Ref line = Kit::AddImage(row->containerBar, "Line", nullptr, Theme::kInk, linePlace)->Owner();
    for (int index = 0; index < kDots; ++index) row->list.push_back(AddDot(line, index));
    // The bonus waits at the end of the line, so the row's text is the last dot's label. This
    // needs at least one dot in the list, so it must come after the loop.
    row->textBonus = row->list.back()->textBonus;

    const auto& flow = Authored<FlowChannels>();
    Listen(host, flow.onGameManagerStarted).Add(row, &UiGridStepToBonus::OnGameManagerStarted);
    Listen(host, flow.gameHasStartedEvent).Add(row, &UiGridStepToBonus::OnGameHasStarted);
}

void AddBestScore(Kit::Parent body) {
    const Kit::Counter counter =
        Kit::AddCounter(body, "Best Score", EmojiSprite("👑"), Anchor::TopLeft(150, 220).Sized(200, 64));
    const auto best = counter.object->AddComponent<UITextBestScore>();
    // The group sits on the object that also holds the listeners, so the counter can be faded out
    // without switching that object off.
    best->canvasGroup = counter.object->AddComponent<CanvasGroup>();
    best->textBestScore = counter.label;
    best->imageCrown = counter.icon;
    best->displayTextScore = Authored<MenuSettings>().displayTextScore;

    const auto& flow = Authored<FlowChannels>();
    Listen(counter.object, flow.onGameManagerStarted).Add(best, &UITextBestScore::OnGameManagerStarted);
    Listen(counter.object, flow.gameHasStartedEvent).Add(best, &UITextBestScore::OnGameStarted);
    Listen(counter.object, flow.levelCompletedEvent).Add(best, &UITextBestScore::OnLevelCompleted);
}

// The component goes on the body and keeps the button as its container. The button can thus be
// hidden while the component and its listeners stay active to bring it back.
void AddBackButton(Kit::Parent body) {
    const auto& flow = Authored<FlowChannels>();
    const auto parts = Kit::AddRoundButton(
        body, "Give Up", {.anchor = Anchor::TopLeft(100, 100).Sized(120), .icon = Kit::Icons().retry});
    const auto back = body->AddComponent<ButtonBackInGame>();
    back->container = parts.object;
    back->_mainSceneWillBeReloaded = flow.onMainSceneWillBeReload;
    parts.button->onClick.Add(back, &ButtonBackInGame::OnClickedButtonBackInGame);
    Listen(body, flow.onGameManagerStarted).Add(back, &ButtonBackInGame::OnGameManagerStarted);
    Listen(body, flow.gameHasStartedEvent).Add(back, &ButtonBackInGame::OnGameStarted);
}

void AddHeadlines(UIPanelInGame& panel, Kit::Parent body) {
    const Anchor place = Anchor::At(0.5F, 0.745F);
    const auto logo = AddLogo(body, place);
    panel.logo = logo->AddComponent<UILogo>();
    panel.logo->canvasGroup = logo->AddComponent<CanvasGroup>();

    panel.uiBandeauStartBonusLevel = AddRibbon(body, "", Anchor::At(0.5F, 0.4F));
    // Marks this ribbon as the one shown at the start of a bonus level, since AddRibbon builds the
    // same type for other uses. It is made with an empty title.
    panel.uiBandeauStartBonusLevel->isBonusBandeauAtStart = true;
    panel.uiBandeauStartBonusLevel->Owner().SetLocalEulerAngles({0, 0, 4});
}

void AddStartInstruction(UIPanelInGame& panel, Kit::Parent body) {
    const auto& flow = Authored<FlowChannels>();
    const auto instruction = panel.tutoContainer = AddInstruction(body, "Instruction", Anchor::Bottom(270));
    instruction->showTuto = Authored<SharedValues>().showTuto;
    instruction->tutoTexts = Authored<MenuValues>().instructions;
    Listen(body, flow.gameHasStartedEvent).Add(instruction, &UITutoContainer::GameHasStarted);
    Listen(body, flow.levelCompletedEvent).Add(instruction, &UITutoContainer::OnLevelCompleted);
}

// Builds the four progress widgets side by side in one body and hands them to the panel; none is
// picked here. The stars come first because AddIconBar takes a reference to them.
void AddProgress(const Ref<UIPanelInGame>& panel, Kit::Parent body) {
    const auto& flow = Authored<FlowChannels>();
    SceneObject& host = panel->Owner();
    panel->starsPanel = AddStarsPanel(body, Anchor::Top(170));
    // A nested canvas follows its parent's order unless it overrides it. At 101 the stars lie over
    // the level-end screen, at 100, and still under popups, at 200.
    panel->starsPanel->_canvas->overrideSorting = true;
    panel->starsPanel->_canvas->sortingOrder = ScreenOrder::kLevelEnd + 1;
    Listen(host, flow.onGameManagerStarted).Add(panel->starsPanel, &StarsPanel::OnGameManagerStarted);

    panel->fillImage = AddPlainBar(body);
    // The markers' manager goes on the panel's object, so it does not depend on which widget in
    // the body is active.
    panel->fillImageRace = AddRaceBar(body, host);
    panel->FillImageIcon = AddIconBar(body, panel->starsPanel);
    panel->uiGridManager = AddStepGrid(body);

    const auto feeder = host.AddComponent<StepFeeder>();
    feeder->panel = panel;
    feeder->playerProgress = Authored<SharedValues>().playerProgress;
    Listen(host, flow.initMenuManager).Add(feeder, &StepFeeder::Init);
    Listen(host, flow.updateBool).Add(feeder, &StepFeeder::OnUpdate);
}

void Connect(const Ref<UIPanelInGame>& panel) {
    const auto& flow = Authored<FlowChannels>();
    SceneObject& host = panel->Owner();
    Listen(host, flow.onGameManagerStarted).Add(panel, &UIPanelInGame::OnGameManagerStarted);
    Listen(host, flow.gameHasStartedEvent).Add(panel, &UIPanelInGame::OnGameHasStarted);
    Listen(host, flow.showBonusBanner).Add(panel, &UIPanelInGame::DOUIBonusLevelAnimATSTART);

    // The parameter pack lets one handler serve channels that carry no amount, a bool or a float;
    // an empty pack becomes a call of Increment with no arguments. Both lambdas capture the Ref by
    // value, because `panel` is a reference that may end before they are called.
    const auto increment = [panel](auto... amount) { panel->Increment(amount...); };
    const auto force = [panel](auto progress) { panel->ForceProgression(progress); };
    Listen(host, flow.incrementProgression).Add(increment);
    Listen(host, flow.incrementProgressionBool).Add(increment);
    Listen(host, flow.incrementProgressionFloat).Add(increment);
    Listen(host, flow.forceProgressionInt).Add(force);
    Listen(host, flow.forceProgressionFloat).Add(force);
}

}  // namespace

// The order counts: the container must exist before AddPanelBody uses it, and the body before the
// helpers fill it. Connect comes last, when the fields that the panel's handlers may use have been
// set.
Ref<UIPanelInGame> AddRacePanel(Kit::Parent canvas) {
    auto panel = Kit::AddNode(canvas, "Race Panel")->AddComponent<UIPanelInGame>();
    panel->onClickedStartButton = Authored<FlowChannels>().startClicked;
    panel->useButtonToStart = Authored<SharedValues>().useButtonStart;
    panel->useLogo = Authored<MenuValues>().useLogo;
    panel->displayTextLevel = Authored<MenuSettings>().displayTextLevel;
    panel->container = panel->Owner().AddComponent<UIPanelContainer>();

    const auto body = AddPanelBody(*panel->container);
    AddHeadlines(*panel, body);
    AddProgress(panel, body);
    AddStepsToBonus(body, panel->Owner());
    AddBestScore(body);
    AddBackButton(body);
    AddStartInstruction(*panel, body);
    Connect(panel);
    return panel;
}

}  // namespace Zelmor
