#pragma once

namespace Zelmor {

/// Adds the race manager, the camera rig, the sun, the crown and the player's ring to the scene being built.
void AddRace();

}  // namespace Zelmor
