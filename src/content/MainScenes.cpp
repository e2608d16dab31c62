#include "content/MainScenes.h"

#include "content/Authored.h"
#include "content/Content.h"
#include "content/PhysicsLayers.h"
#include "content/framework/Flags.h"
#include "content/framework/FrameworkSettings.h"
#include "content/framework/SharedValues.h"
#include "content/items/Currencies.h"
#include "content/menus/MenuSettings.h"
#include "content/progression/ProgressionValues.h"
#include "content/race/RaceAssets.h"
#include "content/rewards/RewardPacks.h"
#include "content/scenes/MainSceneBuilders.h"
#include "content/shop/ShopCatalogue.h"
#include "framework/flow/TXSceneManager.h"

namespace Zelmor {
namespace {

/// The hub installs the settings assets that exist when its scene is built. Making them now also lets a bad file stop
/// the start before anything has been saved.
void AuthorSettings() {
    Authored<Flags>();
    Authored<FrameworkSettings>();
    Authored<MenuSettings>();
    Authored<RaceAssets>();
    Authored<ShopCatalogue>();
    Authored<RewardPacks>();
    Authored<ProgressionValues>();
}

void ApplyOptions(const ContentOptions& options) {
    if (options.startLevel) Authored<SharedValues>().currentLevel->SetValue(*options.startLevel);
    if (options.startCoins) StartWithCoins(*options.startCoins);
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
