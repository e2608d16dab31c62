#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

class DataNode;
class GlobalVariables;
class Level;
class LevelManager;

/// The template of the level that a file describes. An unknown portion is a `StartupError`.
Ref<Level> ReadLevel(std::string name, const DataNode& file);

/// The level list, holding every level of assets/levels/. A bad file is a `StartupError`.
Ref<LevelManager> AuthoredLevelList();

/// Fills in what the track needs of the race's settings: levels, backgrounds, rails and spare corners. Their shared
/// materials must be there already.
void FurnishTrackVariables(GlobalVariables& variables);

/// The leader's crown, spinning, as a new root of the scene.
Ref<SceneObject> CreateCrown();

/// Adds the pool manager with the race's effects to the scene being built.
void AddPoolManager();

}  // namespace Zelmor
