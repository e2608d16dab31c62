#include "content/framework/BootObjects.h"
#include "content/scenes/MainSceneBuilders.h"

namespace Zelmor {

void BuildServicesScene() {
    AddSdkWrapper();
}

}  // namespace Zelmor
