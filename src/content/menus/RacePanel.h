#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class UIPanelInGame;

/// What is seen over the track: the logo and the level before a race, its progress and score during one.
Ref<UIPanelInGame> AddRacePanel(Kit::Parent canvas);

}  // namespace Zelmor
