#pragma once

#include "framework/settings/LevelManagerInterface.h"

namespace Zelmor {

/// The game's level list.
class LevelManager : public LevelManagerInterface {};

}  // namespace Zelmor
