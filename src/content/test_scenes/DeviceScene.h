#pragma once

namespace Zelmor {

/// Whether the device counts as old, a decoration that an old one goes without, and the hold that restarts the game.
/// It needs a booted game.
void BuildDeviceScene();

}  // namespace Zelmor
