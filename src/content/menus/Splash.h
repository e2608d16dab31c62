#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// The logo on its sky, as a new root of the scene.
Ref<SceneObject> AddSplashCanvas();

/// The same picture, with a bar that fills. It stays until the interface scene is in.
void AddLoadingCanvas();

}  // namespace Zelmor
