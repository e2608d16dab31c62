#pragma once

namespace Zelmor {

/// The world map. Its play button leads back to it, one level further on.
void BuildWorldMapScene();

}  // namespace Zelmor
