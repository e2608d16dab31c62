/*
 * Adds the SDK wrapper, the pool manager and the interface cover, in that order.
 */
#include "content/framework/BootObjects.h"
#include "content/menus/Splash.h"
#include "content/scenes/MainSceneBuilders.h"
#include "content/track/Track.h"

namespace Zelmor {

void BuildServicesScene() {
    AddSdkWrapper();
    AddPoolManager();
    AddInterfaceCover();
}

}  // namespace Zelmor
