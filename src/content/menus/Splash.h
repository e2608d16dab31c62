#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// The logo on its sky, as a new root of the scene.
Ref<SceneObject> AddSplashCanvas();

/// The same picture, which stays until the interface scene is in.
void AddLoadingCanvas();

}  // namespace Zelmor
