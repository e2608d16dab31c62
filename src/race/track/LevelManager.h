#pragma once

#include "framework/settings/LevelManagerInterface.h"

namespace Zelmor {

class UILevelDataSO;

/// The game's level list.
class LevelManager : public LevelManagerInterface {
public:
    std::vector<Ref<UILevelDataSO>> levelIconList;
};

}  // namespace Zelmor
