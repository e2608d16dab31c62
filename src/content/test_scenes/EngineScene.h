#pragma once

namespace Zelmor {

/// Shapes that tumble on a tiled stage above the sea, among particles, under a canvas with one of each control.
void BuildEngineScene();

}  // namespace Zelmor
