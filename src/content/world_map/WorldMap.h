#pragma once

#include "framework/world_map/WorldMapData.h"

namespace Zelmor {

/// Three themes of eight levels, each an island about 24 wide and 64 long, centred on its origin.
struct WorldMap {
    WorldMap();

    Ref<WorldMapData> data;
};

}  // namespace Zelmor
