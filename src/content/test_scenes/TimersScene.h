#pragma once

namespace Zelmor {

/// A clock, a saved countdown and two delays, each at a button. It needs a booted game.
void BuildTimersScene();

}  // namespace Zelmor
