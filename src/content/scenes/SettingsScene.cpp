/*
 * Builds the settings hub first, because its owner is the root that later receives the device
 * services, the fade manager and the internet checker.
 */
#include "content/framework/BootObjects.h"
#include "content/menus/Splash.h"
#include "content/names/Names.h"
#include "content/scenes/MainSceneBuilders.h"
#include "content/services/DeviceServices.h"
#include "engine/scene/Resources.h"
#include "framework/boot/SO.h"
#include "framework/settings/LevelManagerInterface.h"

namespace Zelmor {

void BuildSettingsScene() {
    const Ref<SO> hub = AddSettingsHub();
    // At least one level manager must be loadable by now; the first is taken.
    AddABTestHandler(Resources::LoadAll<LevelManagerInterface>().at(0));
    AddFrameDispatchers();
    AddLoadingCanvas();

    const Ref<SceneObject> services = hub->Owner();
    AddDeviceServices(services);
    AddFadeManager(services);
    AddInternetChecker(services);
    AddNicknameManager();
}

}  // namespace Zelmor
