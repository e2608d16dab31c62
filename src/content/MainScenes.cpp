#include "content/MainScenes.h"

#include "content/Authored.h"
#include "content/Content.h"
#include "content/PhysicsLayers.h"
#include "content/framework/Flags.h"
#include "content/framework/FrameworkSettings.h"
#include "content/framework/SharedValues.h"
#include "content/menus/MenuSettings.h"
#include "content/scenes/MainSceneBuilders.h"
#include "engine/scene/SceneObject.h"
#include "framework/flow/TXSceneManager.h"
#include "race/track/LevelManager.h"

namespace Zelmor {
namespace {

void AuthorEmptyLevelList() {
    const auto list = Resources::Create<LevelManager>("Settings/LevelManager");
    list->BONUS_LEVEL = Authored<SharedValues>().bonusLevels;
    list->TUTO_LEVEL = Authored<SharedValues>().tutoLevels;
    list->_levels = {SceneObject::CreateTemplate("Empty Level")->AddComponent<LevelInterface>()};
}

/// The hub installs the settings assets that exist when its scene is built. Making them now also lets a bad file stop
/// the start before anything has been saved.
void AuthorSettings() {
    Authored<Flags>();
    Authored<FrameworkSettings>();
    Authored<MenuSettings>();
    AuthorEmptyLevelList();
}

void ApplyOptions(const ContentOptions& options) {
    if (options.startLevel) Authored<SharedValues>().currentLevel->SetValue(*options.startLevel);
}

}  // namespace

void InstallMainScenes() {
    AuthorPhysicsLayers();
    AuthorSettings();
    ApplyOptions(Content::Options());
    Scenes::Register(BuildScene::kBoot, "boot", BuildBootScene);
    Scenes::Register(BuildScene::kSettings, "settings", BuildSettingsScene);
    Scenes::Register(BuildScene::kServices, "services", BuildServicesScene);
    Scenes::Register(BuildScene::kInterface, "interface", BuildInterfaceScene);
    Scenes::Register(BuildScene::kGame, "game", BuildGameScene);
}

}  // namespace Zelmor
