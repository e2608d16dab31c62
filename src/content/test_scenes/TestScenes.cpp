/*
 * Lists the scenes that can be opened by name and finds one of them. TestScenes pairs a name with
 * its build function and the moment at which it may open, then sorts the list; FindTestScene makes
 * that list afresh and searches it. No scene is built here: the caller gets the function and has
 * to run it in the state that its opens value asks for.
 */
#include "content/test_scenes/TestScenes.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/test_scenes/CanvasScenes.h"
#include "content/test_scenes/ContinueScene.h"
#include "content/test_scenes/DeviceScene.h"
#include "content/test_scenes/EngineScene.h"
#include "content/test_scenes/FiguresScene.h"
#include "content/test_scenes/JoystickScene.h"
#include "content/test_scenes/MeshScenes.h"
#include "content/test_scenes/ModeScenes.h"
#include "content/test_scenes/ProgressScene.h"
#include "content/test_scenes/ProgressionScene.h"
#include "content/test_scenes/PublisherScene.h"
#include "content/test_scenes/RacePartsScene.h"
#include "content/test_scenes/RagdollScene.h"
#include "content/test_scenes/RewardScenes.h"
#include "content/test_scenes/SoundsScene.h"
#include "content/test_scenes/TimersScene.h"
#include "content/test_scenes/ToolScenes.h"
#include "content/test_scenes/WardrobeScene.h"
#include "content/test_scenes/WidgetsScene.h"
#include "content/test_scenes/WorldMapScene.h"
#include "engine/core/Errors.h"

namespace Zelmor {

std::vector<TestScene> TestScenes() {
    std::vector<TestScene> scenes;
    // A lambda that captures nothing turns into the plain function pointer that build wants; one
    // with captures would not compile here.
    scenes.push_back({"empty", [] {}});
    scenes.push_back({"figures", BuildFiguresScene});
    scenes.push_back({"engine", BuildEngineScene});
    scenes.push_back({"continue", BuildContinueScene});
    scenes.push_back({"joystick", BuildJoystickScene});
    scenes.push_back({"world-map", BuildWorldMapScene});
    scenes.push_back({"widgets", BuildWidgetsScene});
    scenes.push_back({"kit", BuildKitScene});
    scenes.push_back({"extrusion", BuildExtrusionScene});
    scenes.push_back({"strokes", BuildStrokesScene});
    scenes.push_back({"publisher", BuildPublisherScene});
    scenes.push_back({"skins", BuildSkinsScene});
    scenes.push_back({"booster", BuildBoosterScene});
    scenes.push_back({"explosion", BuildExplosionScene});
    scenes.push_back({"follow", BuildFollowScene});
    scenes.push_back({"location", BuildLocationScene});
    scenes.push_back({"night", BuildNightScene});
    scenes.push_back({"race-parts", BuildRacePartsScene});
    scenes.push_back({"ragdoll", BuildRagdollScene});
    scenes.push_back({"road", BuildRoadScene});
    scenes.push_back({"screenshot", BuildScreenshotScene});
    // A row without a third value opens AtOnce, the member's default. A scene that relies on a
    // booted game must say AfterBoot.
    scenes.push_back({"rewards", BuildRewardsScene, Opens::AfterBoot});
    scenes.push_back({"failure-view", BuildFailureViewScene, Opens::AfterBoot});
    scenes.push_back({"celebrations", BuildCelebrationsScene});
    scenes.push_back({"timers", BuildTimersScene, Opens::AfterBoot});
    scenes.push_back({"sounds", BuildSoundsScene, Opens::AfterBoot});
    scenes.push_back({"device", BuildDeviceScene, Opens::AfterBoot});
    scenes.push_back({"progress", BuildProgressScene, Opens::AfterBoot});
    scenes.push_back({"wardrobe", BuildWardrobeScene, Opens::AfterBoot});
    scenes.push_back({"progression", BuildProgressionScene, Opens::AfterBoot});
    // The rows above may stand in any order. Names have to be unique, as this sort does not
    // promise to keep equal ones in their written order.
    std::ranges::sort(scenes, {}, &TestScene::name);
    return scenes;
}

TestScene FindTestScene(std::string_view name) {
    for (const TestScene& scene : TestScenes()) {
        // The match is exact, capitals included. It returns a copy, since the list lives only as
        // long as the loop; the name in it stays valid because it views a literal.
        if (scene.name == name) return scene;
    }
    throw StartupError(fmt::format("there is no test scene \"{}\": --scene list prints their names", name));
}

}  // namespace Zelmor
