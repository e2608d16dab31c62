#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

/// The button that starts the race, over an unseen one that fills the screen.
void AddStartButton(Kit::Parent canvas);

}  // namespace Zelmor
