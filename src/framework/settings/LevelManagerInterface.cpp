/*
 * Builds the order in which levels are played from the tutorial, normal and bonus lists, and
 * answers which level a number stands for. `INIT_LEVEL_MANAGER` loads the lists before building
 * the first order. `GetLevel` reads from that order, and has it rebuilt when the number lies
 * beyond its end.
 */
#include "framework/settings/LevelManagerInterface.h"

#include <algorithm>
#include <deque>

namespace Zelmor {
namespace {

using LevelList = LevelManagerInterface::LevelList;

/// Deals levels in turn, for ever; a tutorial is dealt only once.
class LevelQueue {
public:
    void Append(const LevelList& list) { levels.insert(levels.end(), list.begin(), list.end()); }
    bool IsEmpty() const { return levels.empty(); }

    // The queue must not be empty. A normal level goes to the back again, so a queue holding one
    // never runs out.
    Ref<LevelInterface> Take() {
        Ref<LevelInterface> level = levels.front();
        levels.pop_front();
        if (!level->isTutoLevel) levels.push_back(level);
        return level;
    }

private:
    std::deque<Ref<LevelInterface>> levels;
};

bool HoldsLastOf(const LevelList& order, const LevelList& list) {
    // Levels are dealt in list order, so finding the last one means the whole list has been dealt.
    // The list must not be empty.
    return std::find(order.begin(), order.end(), list.back()) != order.end();
}

LevelList OrderWithoutBonus(LevelQueue queue, const LevelList& normal) {
    LevelList order;
    while (!queue.IsEmpty()) {
        order.push_back(queue.Take());
        // Three normal levels A, B, C give A B C A B. With four tutorials in front, the order runs
        // on until C has appeared, at seven levels.
        if (order.size() > normal.size() + 1 && HoldsLastOf(order, normal)) break;
    }
    return order;
}

/// Ends on a bonus level, once every level of both lists has had its turn.
LevelList OrderWithBonus(LevelQueue queue, const LevelList& normal, const LevelList& bonus, int frequency) {
    const auto normalCount = static_cast<float>(normal.size());
    // Four normal levels A to D, one bonus X and a frequency of 2 give 4 / 2 + 4 + 1 = 7, so the
    // order ends at eight: A X B X C X D X.
    const float lengthToExceed = normalCount / static_cast<float>(frequency) + normalCount + 1;
    LevelList order;
    std::size_t bonusesTaken = 0;
    bool followsBonus = false;
    for (int step = 1; !queue.IsEmpty(); ++step) {
        // Steps count bonus levels too. The check on `followsBonus` matters at a frequency of 1,
        // where it makes bonus and normal levels alternate instead of dealing bonuses only.
        const bool isBonusStep = !followsBonus && step % frequency == 0;
        order.push_back(isBonusStep ? bonus[bonusesTaken++ % bonus.size()] : queue.Take());
        followsBonus = isBonusStep;
        const bool isLongEnough = static_cast<float>(order.size()) > lengthToExceed;
        if (isBonusStep && isLongEnough && bonusesTaken >= bonus.size() && HoldsLastOf(order, normal)) break;
    }
    return order;
}

void Mark(const LevelList& list, bool isBonus, bool isTutorial) {
    for (const auto& level : list) {
        level->isBonusLevel = isBonus;
        level->isTutoLevel = isTutorial;
    }
}

}  // namespace

void LevelManagerInterface::INIT_LEVEL_MANAGER(std::string_view path) {
    SetCurrentlevelPath(path);
    Install();
    LoadLevelsFromResources();
    // -1 is below any list's size, so the first order includes the tutorials if they are switched
    // on.
    UpdateRealListOfLevel(-1);
}

void LevelManagerInterface::SetCurrentlevelPath(std::string_view path) {
    level_path_current = path.empty() ? levelPathDefault : path;
}

void LevelManagerInterface::UpdateRealListOfLevel(int currentLevel) {
    if (_levels.empty()) {
        Log::Error("The level list \"{}\" has no normal level", name);
        return;
    }
    // Must come before the dealing, since `Take` reads the tutorial mark.
    MarkTemplates();
    LevelQueue queue;
    if (TUTO_LEVEL->value && currentLevel < Count(_tutoLevels)) queue.Append(_tutoLevels);
    queue.Append(_levels);

    const bool hasBonus = BONUS_LEVEL->value && !_bonusLevels.empty() && levelBonusFrequency->value != 0;
    REAL_LEVEL_LIST_IN_GAME = hasBonus ? OrderWithBonus(queue, _levels, _bonusLevels, levelBonusFrequency->value)
                                       : OrderWithoutBonus(queue, _levels);
    totalRealLevel = Count(REAL_LEVEL_LIST_IN_GAME);
}

Ref<LevelInterface> LevelManagerInterface::GetLevel(int currentLevel, std::string_view /*levelListName*/) {
    const int level = std::max(currentLevel, 1);
    // The rebuilt order may still be shorter than the number, which then wraps: level 8 in an
    // order of five reads index 2. Tutorials drop out once the level number reaches their count.
    if (Count(REAL_LEVEL_LIST_IN_GAME) < level) UpdateRealListOfLevel(level);
    if (REAL_LEVEL_LIST_IN_GAME.empty()) return nullptr;
    lastLevelPlayed = REAL_LEVEL_LIST_IN_GAME[(level - 1) % Count(REAL_LEVEL_LIST_IN_GAME)];
    return lastLevelPlayed;
}

LevelList LevelManagerInterface::GetAllLevelsAndBonusLevels() const {
    LevelList all = _levels;
    all.insert(all.end(), _bonusLevels.begin(), _bonusLevels.end());
    return all;
}

void LevelManagerInterface::MarkTemplates() const {
    // A template that stands in several lists keeps the marks of the last call here.
    Mark(_levels, false, false);
    Mark(_bonusLevels, true, false);
    Mark(_tutoLevels, false, true);
}

}  // namespace Zelmor
