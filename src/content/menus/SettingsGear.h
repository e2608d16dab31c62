#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

/// The gear in the start screen's corner, and the column of switches that unfolds from it.
void AddSettingsGear(Kit::Parent root);

}  // namespace Zelmor
