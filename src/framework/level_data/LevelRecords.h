#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprites/Sprite.h"
#include "engine/core/Color.h"
#include "framework/settings/LevelInterface.h"

// What designers note about levels and about what they unlock.
namespace Zelmor {

/// How many of a level's players stay on, in percent.
struct LevelChurn {
    int levelNum = 0;
    Ref<LevelInterface> level;
    float churn = 0;
    int maxAcceptable = 95;
    bool updated = false;

    /// Red or green.
    Color GetCol() const { return churn <= static_cast<float>(maxAcceptable) ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1}; }
};

class ChurnSO : public Asset {
public:
    std::vector<std::string> churnStringList;
    std::vector<Ref<LevelInterface>> levels;
    std::vector<Ref<LevelInterface>> levelOrdererdByChurn;
    std::vector<LevelChurn> levelChurnList;
};

class UnlockableSO : public Asset {
public:
    float progression = 0;
    bool isUnlocked = false;
    SpritePtr icon;
};

class Unlockable : public Component {
public:
    Ref<Unlockable> data;
};

class UnlockableManagerBase : public Component {
public:
    std::vector<Ref<Unlockable>> list;
};

}  // namespace Zelmor
