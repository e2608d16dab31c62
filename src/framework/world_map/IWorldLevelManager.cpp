/*
 * Runs the world map from its opening to the press of the play button. StartStep settles which
 * theme is shown, lets it link and paint its markers, then starts loading the next scene and holds
 * it. The button hands the fade the callback that releases that scene.
 */
#include "framework/world_map/IWorldLevelManager.h"

#include "framework/flow/FadeManager.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {
namespace {

constexpr float kButtonExit = 1;

}  // namespace

void IWorldLevelManager::StartStep() {
    FadeManager::DOFadeOut();
    DOStart();
    // With 8 levels to a theme, level 11 has index 10: group 1, 8 levels before it, and marker 2
    // is current.
    const int levelsBefore = GroupIndex() * levelsByTheme();
    // Must come before UpdateLevels, which walks the markers gathered here.
    currentTheme->DOUpdate();
    currentTheme->UpdateLevels(levelsBefore, currentLevelToUse() - levelsBefore);
    nextScene = TXSceneManager::LoadScene(sceneToPlay);
    nextScene.Hold();
}

void IWorldLevelManager::DOStart() {
    const Ref<IWorldMapTheme> wanted = SUtil::Get(worldMapData->themeDatas, GroupIndex())->template_;
    for (const auto& theme : Owner().GetComponentsInChildren<IWorldMapTheme>()) {
        if (theme->Owner().name == wanted->Owner().name) {
            currentTheme = theme;
            return;
        }
        Destroy(theme->Owner());
    }
    currentTheme = Instantiate(wanted, {.parent = Owner(), .position = Owner().Position(), .rotation = kNoRotation});
    currentTheme->Owner().SetActive(true);
}

void IWorldLevelManager::OnClickedButtonPlay() {
    if (!IsEnabled()) return;
    Tween::Scale(buttonPlay, 0, kButtonExit).Ease(animCurveClickPlay);
    FadeManager::DOFadeIn(Bind(this, &IWorldLevelManager::AllowSceneActivation));
    // Makes a second click stop at the check above, so the fade is not started twice.
    SetEnabled(false);
}

}  // namespace Zelmor
