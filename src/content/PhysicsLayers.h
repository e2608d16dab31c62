#pragma once

namespace Zelmor {

/// Tells physics the names of the game's layers and which of them meet. Once, as a run starts.
void AuthorPhysicsLayers();

}  // namespace Zelmor
