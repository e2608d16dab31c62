/*
 * Runs the overlay that sets sky colours and levels, hides the interface and sets off skins, A/B
 * tests and offline earnings. The first copy becomes Instance and survives scene loads, so it
 * looks up the scene's CreativeTest again before using it. Init is the common path: it fills unset
 * colours from the sky, paints the gradient and writes the text fields. Browsing levels changes
 * only currentLevel; applying stores the choice and ends the running level as lost.
 */
#include "tools/testapp/CreativeTestCanvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/ab_tests/TXABTests.h"
#include "framework/flow/IGameManager.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/CurrentLevel.h"
#include "items/skins/SkinManager.h"
#include "race/GameManager.h"
#include "rewards/offline/UICollectOfflineEarningsContainer.h"
#include "shop/Shop.h"
#include "tools/testapp/CreativeTest.h"
#include "tools/testapp/CreativeTestCamera.h"
#include "ui/IMenuManager.h"

namespace Zelmor {
namespace {

constexpr float kRefreshDelay = 0.3F;  // seconds, unscaled

Ref<Camera> InterfaceCamera() {
    const Ref<MenuManager> menu = World::FindFirst<MenuManager>();
    // Inactive objects are searched too, because HideUIs switches the camera's object off and
    // ShowUIs has to find it again.
    return menu ? menu->Owner().GetComponentInChildren<Camera>(Search::IncludeInactive) : nullptr;
}

}  // namespace

void CreativeTestCanvas::OnCreated() {
    // A second copy stays unregistered and hears no scene events; OnEnable skips it likewise.
    if (Instance) return;
    Instance = this;
    // Set before Show, because Init asks the sky only for colours that are still unset. The canvas
    // group has to be found before Show as well, since Show enables it.
    topColor = topColorSaved = _colorBackgroundTop ? OptionalColor(_colorBackgroundTop->value) : std::nullopt;
    bottomColor = bottomColorSaved =
        _colorBackgroundBottom ? OptionalColor(_colorBackgroundBottom->value) : std::nullopt;
    canvasGroup = Owner().GetComponentInChildren<CanvasGroup>();
    Show();
    Owner().KeepAcrossLoads();
    Scenes::Loaded().Add(this, &CreativeTestCanvas::SceneManagerOnsceneLoaded);
    Scenes::ActiveChanged().Add(this, &CreativeTestCanvas::SceneManagerOnactiveSceneChanged);
    CheckCreativeTest();
}

void CreativeTestCanvas::OnEnable() {
    if (Instance != this) return;
    TakeStoredLevel();
    CheckCreativeTest();
    ShowUIs();
}

void CreativeTestCanvas::TakeStoredLevel() {
    // A choice that was not applied is dropped here: the panel opens with the stored level, or
    // with 1 when there is no store.
    currentLevel = _currentLevel ? _currentLevel->currentLevel() : 1;
    ShowLevel();
}

void CreativeTestCanvas::Show() {
    Init();
    ShowPanel();
}

// The panel is a child, so that the overlay itself stays active and hears the game manager start while it is hidden.
void CreativeTestCanvas::ShowPanel() {
    SUtil::EnableCG(canvasGroup);
    TakeStoredLevel();
}

void CreativeTestCanvas::Exit() {
    SUtil::DisableCG(canvasGroup);
}

void CreativeTestCanvas::Init() {
    CheckCreativeTest();
    if (creativeTest) {
        // A colour that is already set wins, so a chosen gradient is painted again when Init runs
        // in a new scene.
        if (!topColor) topColor = topColorSaved = creativeTest->GetTopGradientColor();
        if (!bottomColor) bottomColor = bottomColorSaved = creativeTest->GetBottomGradientColor();
        creativeTest->ChangeBackGroundGradient(topColor, bottomColor);
    }
    if (topColor && topColorField) topColorField->SetTextWithoutNotify(HexText(*topColor));
    if (bottomColor && bottomColorField) bottomColorField->SetTextWithoutNotify(HexText(*bottomColor));
    UpdateColors();
}

void CreativeTestCanvas::CheckCreativeTest() {
    const Ref<GameManager> game = World::FindFirst<GameManager>();
    // Without a game manager in the scene, the hook held so far is left as it is.
    if (!game) return;
    creativeTest = game->_creativeTest;
    if (creativeTest) creativeTest->Owner().SetActive(true);
}

void CreativeTestCanvas::OnGameManagerStarted() {
    // Unscaled, so that the refresh comes even while the game's time scale is zero.
    Tween::DelayedCall(kRefreshDelay, Bind(this, &CreativeTestCanvas::Refresh)).Unscaled();
}

void CreativeTestCanvas::Refresh() {
    CheckCreativeTest();
    ShowPanel();
    Init();
    // The panel was enabled only for the refresh; it ends hidden, even if it was open when the
    // game manager started.
    SUtil::DisableCG(canvasGroup);
}

void CreativeTestCanvas::ShowLevel() {
    if (textLevel) textLevel->SetText(std::to_string(currentLevel));
}

void CreativeTestCanvas::OnClickedPreviousLevel() {
    // Level 1 is the lowest, so going back from 1 stays there.
    currentLevel = std::max(currentLevel - 1, 1);
    ShowLevel();
}

void CreativeTestCanvas::OnClickedNextLevel() {
    if (currentLevel < std::numeric_limits<int>::max()) ++currentLevel;
    ShowLevel();
}

void CreativeTestCanvas::OnClickedApplyLevel() {
    if (_currentLevel) _currentLevel->SetCurrentLevel(currentLevel);
    EndLevelAsLost();
    Exit();
}

void CreativeTestCanvas::EndLevelAsLost() {
    const Ref<IGameManager> game = World::FindFirst<IGameManager>();
    if (!game) return;
    // A level still waiting for its player is marked as started first, so that the loss falls in a
    // started game.
    game->SetGameHasStarted(true);
    game->OnGameOver("");
}

void CreativeTestCanvas::OnUnlockAllSkinsClicked() {
    if (const Ref<SkinManager> skins = SkinManager::Instance()) skins->CollectAllSkins();
}

void CreativeTestCanvas::OnLockAllSkinsClicked() {
    if (const Ref<Shop> shop = Shop::Instance()) shop->UnBuyEverySkins(true);
}

// The tests are switched on before the reload, so that the level is rebuilt with them on.
void CreativeTestCanvas::ActiavteAllABTests() {
    if (const Ref<TXABTests>& registry = TXABTests::instance) {
        for (const Ref<GlobalBool>& test : registry->RunningABTests) {
            if (test) test->value = true;
        }
    }
    EndLevelAsLost();
    // The game over has held back a reload of its own: this one takes its place, so the level is built once.
    if (mainSceneWillBeReloaded) mainSceneWillBeReloaded->Raise();
    Tween::KillAll();
    TXSceneManager::ReLoadScene();
}

void CreativeTestCanvas::OnClickedAdd1Hour() {
    UICollectOfflineEarningsContainer::Add1Hour();
}

void CreativeTestCanvas::OnClickedButtonHideUI() {
    // std::exchange flips the flag and returns its old value: from false it becomes true, and
    // HideUIs runs.
    const bool wasHidden = std::exchange(hideUI, !hideUI);
    wasHidden ? ShowUIs() : HideUIs();
}

void CreativeTestCanvas::ShowUIs() {
    Init();
    if (const Ref<Camera> camera = InterfaceCamera()) camera->Owner().SetActive(true);
}

void CreativeTestCanvas::HideUIs() {
    if (const Ref<Camera> camera = InterfaceCamera()) camera->Owner().SetActive(false);
}

void CreativeTestCanvas::Reset() {
    CheckCreativeTest();
    // Cleared here as well, because the three calls below leave the flags alone when there is no
    // hook.
    showPlayerTrackPoint = showThumTrackPoint = hideFog = false;
    ShowPlayerTrackPoint(false);
    ShowThumbTrackPoint(false);
    HideFog(false);
    for (const Ref<Toggle>& toggle :
         {overrideBackgroundColorsToggle, overrideGradientColorsToggle, overridePlayerColorsToggle}) {
        if (toggle) toggle->SetIsOn(false);
    }
    if (const Ref<CreativeTestCamera> camera = World::FindFirst<CreativeTestCamera>()) camera->Reset();
}

void CreativeTestCanvas::ShowPlayerTrackPoint(bool show) {
    CheckCreativeTest();
    if (!creativeTest) return;
    showPlayerTrackPoint = show;
    creativeTest->ShowPlayerTracking(show);
}

void CreativeTestCanvas::ShowThumbTrackPoint(bool show) {
    CheckCreativeTest();
    if (!creativeTest) return;
    showThumTrackPoint = show;
    creativeTest->ShowThumbTracking(show);
}

}  // namespace Zelmor
