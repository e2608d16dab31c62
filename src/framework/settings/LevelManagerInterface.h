#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/settings/LevelInterface.h"
#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// Which template is played as which level: the tutorials once, then the normal levels over and over, with a bonus
/// level at a fixed interval.
class LevelManagerInterface : public SOSingleton<LevelManagerInterface> {
public:
    using LevelList = std::vector<Ref<LevelInterface>>;

    static constexpr std::string_view levelPathDefault = "LEVEL_LIST_01/";

    Ref<GlobalBool> BONUS_LEVEL;
    Ref<GlobalBool> TUTO_LEVEL;
    LevelList _tutoLevels;
    LevelList _levels;
    LevelList _bonusLevels;
    /// Every level whose number it divides is a bonus level, though never two in a row; 0 means none.
    Ref<GlobalInt> levelBonusFrequency;

    /// The order of play; the first entry is level 1.
    LevelList REAL_LEVEL_LIST_IN_GAME;
    int totalRealLevel = -1;
    std::string level_path_current{levelPathDefault};
    Ref<LevelInterface> lastLevelPlayed;

    static bool enable_bonus_level() { return instance->BONUS_LEVEL->value; }
    static void SetEnableBonusLevel(bool enabled) { instance->BONUS_LEVEL->value = enabled; }
    static bool enable_tuto_level() { return instance->TUTO_LEVEL->value; }
    static void SetEnableTutoLevel(bool enabled) { instance->TUTO_LEVEL->value = enabled; }

    /// The list cannot be built before the A/B flags are settled: see `INIT_LEVEL_MANAGER`.
    void INIT() override {}
    /// Installs this asset and builds the order of play.
    virtual void INIT_LEVEL_MANAGER(std::string_view path);
    virtual void SetCurrentlevelPath(std::string_view path);
    void ResetLevelPath() { level_path_current = levelPathDefault; }
    virtual void LoadLevelsFromResources() {}

    /// The tutorials are left out for a level that lies beyond them.
    void UpdateRealListOfLevel(int currentLevel);
    /// The template of a level, counted from 1. Past the end of the order it wraps round, without the tutorials.
    virtual Ref<LevelInterface> GetLevel(int currentLevel, std::string_view levelListName = "");

    /// Copies of the authored lists.
    LevelList GetAllLevels() const { return _levels; }
    LevelList GetAllBonusLevels() const { return _bonusLevels; }
    LevelList GetAllLevelsAndBonusLevels() const;

private:
    void MarkTemplates() const;
};

}  // namespace Zelmor
