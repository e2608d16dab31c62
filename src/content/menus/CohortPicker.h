#pragma once

#include "content/kit/Basics.h"

namespace Zelmor {

/// Hidden in the bottom left corner of the start screen, above the banner.
void AddCohortPicker(Kit::Parent interfaceRoot);

}  // namespace Zelmor
