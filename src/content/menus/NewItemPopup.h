#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class PanelNewItemUnlockedControllerSO;

/// The new-item popup and its controller, which remembers the items shown in the player's settings. The popup's
/// parent must lie on a canvas that a camera draws, for the item turns in 3D.
Ref<PanelNewItemUnlockedControllerSO> AddNewItemPopup(Kit::Parent parent);

}  // namespace Zelmor
