/*
 * Puts up the splash canvas, then creates the object that carries `LoadNextScene`.
 */
#include "content/menus/Splash.h"
#include "content/scenes/MainSceneBuilders.h"
#include "framework/boot/LoadNextScene.h"

namespace Zelmor {

void BuildBootScene() {
    AddSplashCanvas();
    SceneObject::Create("Boot Loader")->AddComponent<LoadNextScene>();
}

}  // namespace Zelmor
