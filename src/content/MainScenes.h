#pragma once

namespace Zelmor {

/// Makes the game's assets and registers its scenes, as `Content::Options` asks.
void InstallMainScenes();

}  // namespace Zelmor
