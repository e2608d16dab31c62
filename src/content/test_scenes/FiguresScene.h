#pragma once

namespace Zelmor {

/// The racer figure in each of its movements, on slowly turning stands.
void BuildFiguresScene();

}  // namespace Zelmor
