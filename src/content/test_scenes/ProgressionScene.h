#pragma once

namespace Zelmor {

/// The tabbed upgrade panel, and the progression popups that the start screen only shows on their day, moved by
/// buttons. It needs a booted game.
void BuildProgressionScene();

}  // namespace Zelmor
