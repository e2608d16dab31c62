#pragma once

namespace Zelmor {

/// The interface of the scene "engine": working controls, and text in several scripts, below the view of the world.
void AddEngineSceneCanvas();

/// Every widget and icon of the kit on one screen.
void BuildKitScene();

}  // namespace Zelmor
