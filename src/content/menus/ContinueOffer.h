#pragma once

#include "content/kit/Basics.h"
#include "ui/continue_offer/ContinueScreen.h"

namespace Zelmor {

/// Closed, and filling its parent.
Ref<ContinueScreen> AddContinueScreen(Kit::Parent parent);

}  // namespace Zelmor
