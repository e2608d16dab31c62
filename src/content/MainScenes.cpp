#include "content/MainScenes.h"

#include "engine/scene/Scenes.h"

namespace Zelmor {

void InstallMainScenes() {
    Scenes::Register(0, "boot", [] {});
}

}  // namespace Zelmor
