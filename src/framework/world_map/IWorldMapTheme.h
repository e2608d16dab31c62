#pragma once

#include "framework/world_map/IWorldMapLevel.h"

namespace Zelmor {

/// One group of levels on the world map: the markers under its object, in their order.
class IWorldMapTheme : public Component {
public:
    std::vector<Ref<IWorldMapLevel>> levels;
    Ref<IWorldMapThemeData> datas;
    MaterialPtr matLocked;
    MaterialPtr matCompleted;
    MaterialPtr matCurrent;
    /// For the links that the player has yet to travel.
    MaterialPtr matGround;

    /// Finds the markers and links them up.
    virtual void DOUpdate();
    /// `startCount` levels come before this group; `currentLevel` is an index into it.
    void UpdateLevels(int startCount, int currentLevel);
    void UpdateTextLevel(int startCount) const;

private:
    void Show(IWorldMapLevel& marker, IThemeData state) const;
};

class WorldMapTheme : public IWorldMapTheme {};

}  // namespace Zelmor
