#pragma once

#include "content/rewards/ModuleScreens.h"

namespace Zelmor {

class ButtonWOF;
class FreeChestButton;

/// The wrapper with the wheel, the chest room and the free chest, in that order, for the scene that is being built.
Ref<RVWrapper> AddRewardModules();

/// The start screen's ways to the modules.
Ref<ButtonWOF> AddWheelButton(Kit::Parent parent, const Anchor& anchor);
Ref<FreeChestButton> AddFreeChestButton(Kit::Parent parent, const Anchor& anchor);

/// All of the above for a level, with the chest room's keys.
void AddLevelRewards();

}  // namespace Zelmor
