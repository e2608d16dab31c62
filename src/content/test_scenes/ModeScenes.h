#pragma once

namespace Zelmor {

/// A runner bursts through a chequered finish line.
void BuildExplosionScene();
/// The night-mode button, and a switch for what it shows.
void BuildNightScene();
/// A runner on a road that is drawn only a little way ahead of it.
void BuildRoadScene();

}  // namespace Zelmor
