#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

class RVModule;
class RVWrapper;

/// Each adds a module's screen to the wrapper's canvas.
Ref<RVModule> AddWheel(const Ref<RVWrapper>& wrapper);
Ref<RVModule> AddChestRoom(const Ref<RVWrapper>& wrapper);
Ref<RVModule> AddFreeChest(const Ref<RVWrapper>& wrapper);

}  // namespace Zelmor
