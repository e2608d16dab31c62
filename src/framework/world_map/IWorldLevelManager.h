#pragma once

#include "engine/animation/AnimationCurve.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/values/GlobalValues.h"
#include "framework/world_map/IWorldMapTheme.h"

namespace Zelmor {

/// The world map: it shows the current level's group, and holds the next scene ready behind the play button.
class IWorldLevelManager : public Component {
public:
    Ref<SceneObject> buttonPlay;
    AnimationCurve animCurveClickPlay;
    Ref<IWorldMapData> worldMapData;
    Ref<IWorldMapTheme> currentTheme;
    /// From 1.
    Ref<GlobalInt> currentLevel;
    int sceneToPlay = BuildScene::kServices;

    int levelsByTheme() const { return worldMapData->levelsByTheme; }
    int currentLevelToUse() const { return std::max(currentLevel->value, 1) - 1; }

    void StartStep() override;
    /// Leaves the current group's theme, and no other, under this object.
    virtual void DOStart();
    virtual void OnClickedButtonPlay();
    void AllowSceneActivation() const { nextScene.Release(); }

private:
    int GroupIndex() const { return levelsByTheme() > 0 ? currentLevelToUse() / levelsByTheme() : 0; }

    SceneLoad nextScene;
};

class WorldLevelManager : public IWorldLevelManager {};

/// Marks the canvas of a level selection.
class CanvasLevelSelection : public Component {};

}  // namespace Zelmor
