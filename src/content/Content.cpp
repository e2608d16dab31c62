/*
 * Stores the run's options and opens its first scene: the boot scene, or a test scene that opens
 * at once or after the game scene has loaded. The options are stored first because
 * `InstallMainScenes` reads them back through `Content::Options`.
 */
#include "content/Content.h"

#include "content/MainScenes.h"
#include "content/test_scenes/TestScenes.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Scenes.h"

namespace Zelmor {
namespace {

constexpr int kBootScene = 0;
constexpr int kGameScene = 3;
constexpr int kTestScene = 100;

PerRun<ContentOptions> currentOptions;

void Boot() {
    InstallMainScenes();
    Scenes::Get().Open(kBootScene);
}

void LoadTestSceneAfterBoot() {
    // `isDue` belongs to the handler and turns false at the first game scene, so later reloads
    // don't bring the test scene back.
    Scenes::Loaded().Add([isDue = true](int buildIndex) mutable {
        if (buildIndex == kGameScene && std::exchange(isDue, false)) Scenes::Load(kTestScene);
    });
}

void OpenTestScene(const TestScene& scene) {
    Scenes::Register(kTestScene, std::string(scene.name), scene.build);
    if (scene.opens == Opens::AtOnce) {
        Scenes::Get().Open(kTestScene);
    } else {
        LoadTestSceneAfterBoot();
        Boot();
    }
}

}  // namespace

void Content::Install(const ContentOptions& options) {
    *currentOptions = options;
    if (options.testScene.empty()) {
        Boot();
    } else {
        OpenTestScene(FindTestScene(options.testScene));
    }
}

const ContentOptions& Content::Options() {
    return *currentOptions;
}

}  // namespace Zelmor
