#pragma once

namespace Zelmor {

/// The player's sound switch and a button for each sound effect. It needs a booted game.
void BuildSoundsScene();

}  // namespace Zelmor
