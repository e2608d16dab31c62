#pragma once

#include "engine/storage/DataFile.h"
#include "framework/settings/IColorManager.h"

namespace Zelmor {

/// From a list of objects, each with a colour for every key. A missing one is a `StartupError`.
std::vector<IColorManager::LevelColors> ReadPalettes(const DataNode& list);

}  // namespace Zelmor
