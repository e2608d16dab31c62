#pragma once

namespace Zelmor {

/// A figure steered by the joystick in each of its modes, and a ball pushed by swipes.
void BuildJoystickScene();

}  // namespace Zelmor
