/*
 * Builds the panels for a completed and a failed level. Both start with Furnish, which adds the
 * container, dim, ribbon and listeners and returns the body that everything else goes on, and both
 * get a way on from AddWayOn with an emblem in the same group. The success panel adds the claim
 * popups and a replay button; the game-over panel adds two ways to skip, a line for the reason and
 * the continue screen. Buttons don't change the level themselves: they raise flow channels that
 * others listen to.
 */
#include "content/menus/LevelEndPanels.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/coins/CoinChannels.h"
#include "content/coins/Coins.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/Panels.h"
#include "content/menus/ContinueOffer.h"
#include "content/menus/MenuChannels.h"
#include "content/menus/Ribbon.h"
#include "content/menus/Screens.h"
#include "content/menus/TutorialHints.h"
#include "content/progression/Progression.h"
#include "engine/canvas/text/Emoji.h"
#include "ui/buttons/ButtonAnimations.h"
#include "ui/panels/UIPanelGameOver.h"
#include "ui/panels/UIPanelSuccess.h"
#include "ui/tutorials/UITutoContainer.h"

namespace Zelmor {
namespace {

// The skip buttons are placed relative to this height as well, so changing it moves them along
// with the way on.
constexpr float kWayOnHeight = 0.22F;  // of the screen

/// Gives the panel its dim and its ribbon, and returns the object for the rest.
Ref<SceneObject> Furnish(const Ref<UIPanelLevelEndInterface>& panel, std::string title) {
    // The panel component must already be on its object, because the container is added beside it
    // and not below it.
    SceneObject& object = panel->Owner();
    panel->container = object.AddComponent<UIPanelContainer>();
    auto body = AddPanelBody(*panel->container);
    Kit::AddDim(body)->color.a = 0.6F;
    // The heading is 330 high and the ribbon sits at 165, its middle. The ribbon hangs from
    // panelParent, so it follows when that node is moved.
    panel->panelParent = Kit::AddNode(body, "Heading", Anchor::Top(370).Sized(1080, 330));
    panel->uiBandeau = AddRibbon(panel->panelParent, std::move(title), Anchor::Top(165));

    const auto& channels = Authored<FlowChannels>();
    Listen(object, channels.onGameManagerStarted).Add(panel, &UIPanelLevelEndInterface::Setup);
    // Both panels listen to the same channel, which reports won and lost levels alike along with a
    // success flag. No choice between the panels is made here.
    Listen(object, channels.levelCompletedEvent).Add(panel, &UIPanelLevelEndInterface::OnLevelCompleted);
    return body;
}

/// The big button that leaves the level. Its object fills the panel, so that a picture can come and go with it.
Ref<UIButtonNextLevel> AddWayOn(Kit::Parent body, const std::string& name, std::string label, SpritePtr icon,
                                const Ref<TXGameEvent>& channel) {
    // There are three layers: the group carries the fade, "Pulse" carries the place, size and
    // animation, and the button fills "Pulse". The animation can thus change its node without
    // disturbing the group or the emblem in it.
    const Ref<CanvasGroup> group = Kit::AddGroup(body, name + " Group");
    const auto pulse = Kit::AddNode(group->Owner(), "Pulse", Anchor::At(0.5F, kWayOnHeight).Sized(640, 190));
    pulse->AddComponent<AnimButton>();
    const auto parts = Kit::AddButton(pulse, name, {std::move(label), Anchor::Fill(), Theme::kGo, std::move(icon), 92});

    auto wayOn = group->Owner().AddComponent<UIButtonNextLevel>();
    wayOn->canvasGroup = group;
    wayOn->imageOutline = parts.outline;
    wayOn->imageMain = parts.face;
    wayOn->text = parts.label;
    parts.button->onClick.Add(wayOn, &UIButtonNextLevel::DOFadeOut);
    // The click raises the channel directly, so its listeners do not wait for the fade to end.
    parts.button->onClick.Add(channel, &TXGameEvent::Raise);
    return wayOn;
}

// The parent is the way on's group, so the emblem fades together with the button.
void AddEmblem(Kit::Parent parent, std::string_view emoji, Color light) {
    const auto emblem = Kit::AddNode(parent, "Emblem", Anchor::At(0.5F, 0.57F).Sized(300));
    // The button is already in the group. Moving the emblem to the front of the list of children
    // draws it first, so its wide rays, 900 across, stay behind the button.
    emblem->SetSiblingIndex(0);
    // Added from back to front: rays, then glow, then the picture.
    Kit::AddImage(emblem, "Rays", Kit::Shapes().rays, light.WithAlpha(0.4F), Anchor::Center().Sized(900));
    Kit::AddImage(emblem, "Glow", Kit::Shapes().glow, light.WithAlpha(0.7F), Anchor::Center().Sized(640));
    Kit::AddIcon(emblem, "Picture", EmojiSprite(emoji), Anchor::Fill());
}

Ref<UIButtonReset> AddReplayButton(Kit::Parent body) {
    const Ref<CanvasGroup> group = Kit::AddGroup(body, "Replay Group", Anchor::TopLeft(110, 110).Sized(140));
    const auto parts = Kit::AddRoundButton(group->Owner(), "Replay", {.icon = Kit::Icons().retry});

    auto replay = group->Owner().AddComponent<UIButtonReset>();
    replay->useResetButton = Authored<MenuValues>().useResetButton;
    replay->canvasGroup = group;
    replay->imageOutline = parts.outline;
    replay->imageMain = parts.face;
    replay->imageIcon = parts.icon;

    const Ref<TXGameEvent> nextLevel = Authored<FlowChannels>().nextLevelClicked;
    parts.button->onClick.Add(replay, &UIButtonReset::OnClicked);
    parts.button->onClick.Add(nextLevel, &TXGameEvent::Raise);
    // Replay raises the same channel as the Next button and listens to it too.
    // OnClickedButtonNextLevel therefore runs for a tap on either button, while OnClicked runs for
    // Replay alone.
    Listen(group->Owner(), nextLevel).Add(replay, &UIButtonReset::OnClickedButtonNextLevel);
    return replay;
}

// Builds both variants of the claim popup and leaves the choice to the helper component. They
// differ only in the skin progression bar. Needs panelParent, so Furnish must have run.
void AddClaimPopups(const Ref<UIPanelSuccess>& panel, Kit::Parent body) {
    const auto choice = panel->Owner().AddComponent<UIPAnelSuccessABTestHelper>();
    choice->panel = panel;
    choice->DefaultContainer = AddClaimPopup(body, "Claim Popup");
    choice->ABTestContainer = AddClaimPopup(body, "Claim Popup With Skin");
    AddSkinProgressionBar(choice->ABTestContainer);
    // Furnish added the heading before the popups. Moving it to the end of the children draws the
    // ribbon over them.
    panel->panelParent->SetSiblingIndex(body->ChildCount());
}

}  // namespace

Ref<UIPanelSuccess> AddSuccessPanel(Kit::Parent canvas) {
    auto panel = Kit::AddNode(canvas, "Success Panel")->AddComponent<UIPanelSuccess>();
    const auto body = Furnish(panel, "LEVEL COMPLETE!");
    panel->useRewardManager = Authored<CoinChannels>().useRewardManager;
    panel->useResetButton = Authored<MenuValues>().useResetButton;
    panel->buttonNextLevel =
        AddWayOn(body, "Next", "NEXT", Kit::Icons().play, Authored<FlowChannels>().nextLevelClicked);
    AddEmblem(panel->buttonNextLevel->Owner(), "🏆", Theme::kGold);
    AddClaimPopups(panel, body);
    // Added after the heading has been moved, so the replay button ends up last in the body, on
    // top of the popups.
    panel->uiButtonReset = AddReplayButton(body);
    return panel;
}

Ref<UIPanelGameOver> AddGameOverPanel(Kit::Parent canvas) {
    const auto& channels = Authored<FlowChannels>();
    auto panel = Kit::AddNode(canvas, "Game Over Panel")->AddComponent<UIPanelGameOver>();
    const auto body = Furnish(panel, "LEVEL FAILED");
    panel->buttonNextLevel = AddWayOn(body, "Retry", "RETRY", Kit::Icons().retry, channels.retryClicked);
    AddEmblem(panel->buttonNextLevel->Owner(), "🤕", Theme::kPlain);

    // Both skip buttons use this place. It is 215 from the centre of the way on; with half heights
    // of 95 and 80, that leaves a gap of 40 between them.
    const Anchor skipPlace = Anchor::At(0.5F, kWayOnHeight).Moved(0, 215).Sized(640, 160);
    const auto skip = Kit::AddButton(body, "Skip", {"SKIP LEVEL", skipPlace});
    skip.button->onClick.Add(channels.skipClicked, &TXGameEvent::Raise);
    panel->buttonSkipLevelWithoutRV = skip.object;
    // The video variant is handed the channel and not bound here, so that the skip can wait for
    // the video.
    panel->buttonSkipLevelWithRV = AddSkipForVideo(body, skipPlace, channels.skipClicked);

    // Starts from the emblem's centre and moves 250 away from it. The emblem's picture reaches 150
    // and half this line is 55, which leaves 45 between them.
    panel->tutoGameOver = AddInstruction(body, "Reason", Anchor::At(0.5F, 0.57F).Moved(0, -250).Sized(480, 110));
    panel->tutoGameOver->showTuto = Authored<MenuValues>().showGameOverReason;
    Listen(panel->Owner(), channels.gameOverWhyEvent).Add(panel, &UIPanelGameOver::GameOverWhy);

    // Placed on the canvas beside the panel, not inside it, so hiding or fading the panel leaves
    // the offer alone.
    panel->continueScreen = AddContinueScreen(canvas);
    return panel;
}

}  // namespace Zelmor
