#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// The logo on its sky, as a new root of the scene.
Ref<SceneObject> AddSplashCanvas();

/// The same picture, with a bar that fills. It stays until the interface scene is in.
void AddLoadingCanvas();

/// A plain sky behind the loading canvas, while the wrapper's scene is in. It fades once the bar hurries to its end.
void AddInterfaceCover();

}  // namespace Zelmor
