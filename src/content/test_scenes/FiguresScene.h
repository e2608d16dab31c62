#pragma once

namespace Zelmor {

/// The racer figure in each of its movements, on slowly turning stands.
void BuildFiguresScene();
/// Every skin, side by side and slowly turning.
void BuildSkinsScene();

}  // namespace Zelmor
