/*
 * Assembles the whole interface under one "Menu Manager" object and returns its component. The
 * camera is made and published first, then the menu is bound to the shared values and flow
 * channels, and after that the race screen, the smaller widgets and the level-end panels are
 * added. Game events reach the menu through Connect, and the race panel gets its share from the
 * menu's own events.
 */
#include "content/menus/InterfaceRoot.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/coins/Coins.h"
#include "content/effects/InterfaceEffects.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/menus/CohortPicker.h"
#include "content/menus/LevelEndPanels.h"
#include "content/menus/MenuChannels.h"
#include "content/menus/RacePanel.h"
#include "content/menus/Screens.h"
#include "content/menus/SettingsGear.h"
#include "content/menus/StartButton.h"
#include "content/progression/Progression.h"
#include "content/testapp/TestApp.h"
#include "engine/render/Camera.h"
#include "ui/panels/PanelElements.h"
#include "ui/panels/UIPanelGameOver.h"
#include "ui/panels/UIPanelInGame.h"
#include "ui/panels/UIPanelSuccess.h"

namespace Zelmor {
namespace {

// The menu receives references to the shared value objects and not copies of their contents, so a
// later change to one is seen by all who hold it.
void Connect(const Ref<IMenuManager>& menu) {
    const auto& values = Authored<MenuValues>();
    menu->NO_TEXT_SCORE = values.noTextScore;
    menu->NO_UI = values.noInterface;
    menu->useSceneCamInsteadOfUICam = values.useSceneCamera;
    menu->textScorePosition = values.textScorePosition;
    menu->isOldDevice = Authored<SharedValues>().isOldDevice;

    const auto& flow = Authored<FlowChannels>();
    SceneObject& root = menu->Owner();
    Listen(root, flow.onGameManagerStarted).Add(menu, &IMenuManager::OnGameManagerStarted);
    Listen(root, flow.gameHasStartedEvent).Add(menu, &IMenuManager::OnGameStarted);
    Listen(root, flow.addPoint).Add(menu, &IMenuManager::OnAddPoint);
    // The lambda captures its own copy of the reference, since the parameter is gone by the time a
    // level ends.
    Listen(root, flow.levelCompletedEvent).Add([menu](int level, bool success, int score) {
        menu->OnLevelCompleted(level, success, score);
    });
}

void AddRaceScreen(IMenuManager& menu) {
    menu.canvas = AddScreen(menu.Owner(), "Canvas", ScreenOrder::kRace);
    SceneObject& canvas = menu.canvas->Owner();
    menu.menuManagerCanvasGroup = canvas.AddComponent<CanvasGroup>();
    AddStartButton(canvas);

    const Ref<UIPanelInGame> panel = AddRacePanel(canvas);
    menu.uiPanelInGame = panel->Owner();
    // The race panel is bound to the menu and not to the flow channels, so start and score reach
    // it only after the menu has dealt with them.
    menu.doOnStart.Add(panel, &UIPanelInGame::DOOnStart);
    menu.onScoreUpdated.Add(panel, &UIPanelInGame::OnScoreUpdated);

    menu.textComboCount =
        Kit::AddLabel(canvas, "Congrats", {.anchor = Anchor::At(0.5F, 0.7F).Sized(800, 170), .size = Theme::kHugeText});
    menu.textComboCount->style.upperCase = true;
    menu._savePositionAwakeAndResetOnEnableList.push_back(
        menu.textComboCount->Owner().AddComponent<SavePositionAwakeAndResetOnEnable>());
}

}  // namespace

Ref<IMenuManager> AddInterfaceRoot() {
    const auto root = SceneObject::Create("Menu Manager");
    const auto menu = root->AddComponent<MenuManager>();
    menu->UI_CAM = Kit::AddInterfaceCamera(root);
    // This is the shared object itself, so the next line publishes the camera to everyone who
    // reads SharedValues.
    menu->uiCam = Authored<SharedValues>().uiCamera;
    menu->uiCam->value = menu->UI_CAM->Owner();  // the screens need it before the root is created
    Connect(menu);

    AddRaceScreen(*menu);
    AddSettingsGear(root);
    AddCohortPicker(root);
    AddTestAppEntry(root);
    AddCoinCounter(root);
    menu->uiConfettis = AddInterfaceConfetti(root, menu->UI_CAM);
    // Both level-end panels share this one screen, and the continue screen is put on it too.
    const Ref levelEnd = AddScreen(root, "Level End", ScreenOrder::kLevelEnd)->Owner();
    menu->uiPanelSuccess = AddSuccessPanel(levelEnd);
    menu->uiPanelGameOver = AddGameOverPanel(levelEnd);
    AddSkinOffer(root);
    AddTimedEvents(root);
    // AddGameOverPanel creates the continue screen, so this must come after the panel is built.
    // Menu and panel then refer to the same screen.
    menu->_continueScreen = menu->uiPanelGameOver->continueScreen;
    return menu;
}

}  // namespace Zelmor
