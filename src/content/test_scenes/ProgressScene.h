#pragma once

namespace Zelmor {

/// The plain bar and the grid of steps, which the game itself does not show, moved by buttons. It needs a booted game.
void BuildProgressScene();

}  // namespace Zelmor
