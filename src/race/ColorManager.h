#pragma once

#include "framework/settings/IColorManager.h"

namespace Zelmor {

/// The game's palettes.
class ColorManager : public IColorManager {};

}  // namespace Zelmor
