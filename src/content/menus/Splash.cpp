#include "content/menus/Splash.h"

#include "content/art/Logo.h"
#include "content/kit/Basics.h"
#include "content/scenes/SortingOrders.h"
#include "framework/flow/TXSceneManager.h"

namespace Zelmor {

Ref<SceneObject> AddSplashCanvas() {
    Ref<SceneObject> canvas = Kit::AddCanvas({}, "Splash", {.sortingOrder = SortingOrders::kSplash})->Owner();
    Kit::AddImage(canvas, "Background", nullptr, kSplashSky);
    AddSplashScenery(canvas);
    AddLogo(canvas, SplashLogoPlace());
    return canvas;
}

void AddLoadingCanvas() {
    const auto canvas = AddSplashCanvas();
    canvas->KeepAcrossLoads();
    Scenes::ActiveChanged().Add(canvas, [canvas](int buildIndex) {
        if (buildIndex == BuildScene::kInterface) Destroy(canvas);
    });
}

}  // namespace Zelmor
