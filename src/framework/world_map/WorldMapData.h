#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Asset.h"

namespace Zelmor {

class IWorldMapTheme;

/// The state of one marker.
struct IThemeData {
    bool isCurrent = false;
    bool isCompleted = false;
    bool isLocked = false;
};

class IWorldMapThemeData : public Asset {
public:
    Ref<IWorldMapTheme> template_;
    /// One for each marker.
    std::vector<IThemeData> datas;
};

/// The levels go in groups, which take the themes in turn.
class IWorldMapData : public Asset {
public:
    int levelsByTheme = 8;
    std::vector<Ref<IWorldMapThemeData>> themeDatas;
};

class WorldMapThemeData : public IWorldMapThemeData {};
class WorldMapData : public IWorldMapData {};

}  // namespace Zelmor
