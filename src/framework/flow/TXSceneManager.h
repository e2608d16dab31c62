#pragma once

#include "engine/scene/Scenes.h"

namespace Zelmor {

/// The game starts through its scenes in this order.
struct BuildScene {
    static constexpr int kBoot = 0;
    static constexpr int kSettings = 1;
    static constexpr int kServices = 2;
    static constexpr int kInterface = 4;
    static constexpr int kGame = 3;
};

/// Every load replaces the active scene.
class TXSceneManager {
public:
    static SceneLoad LoadScene(int buildIndex) { return Scenes::Load(buildIndex); }
    static SceneLoad ReLoadScene() { return LoadScene(Scenes::ActiveIndex()); }
    static SceneLoad LoadNextScene() { return LoadScene(Scenes::ActiveIndex() + 1); }
    static SceneLoad LoadPreviousScene() { return LoadScene(Scenes::ActiveIndex() - 1); }
    static SceneLoad LoadFirstScene() { return LoadScene(BuildScene::kBoot); }
};

}  // namespace Zelmor
