/*
 * Picks the decor variant that the test flags ask for, and from its lists the background and sky
 * for a level.
 */
#include "race/scenery/BackgroundManager.h"

#include "framework/ab_tests/ABTestHandler.h"

namespace Zelmor {

Ref<BackgroundManager> BackgroundManager::OfVariant(const std::vector<Ref<BackgroundManager>>& managers) {
    const bool hasDecor =
        ABTestHandler::instance->DECOR() || ABTestHandler::instance->DECOR_2() || ABTestHandler::instance->SKYBOX();
    if (!hasDecor || managers.empty() || !managers.front()) return {};
    // DECOR_2 is tested last and so wins over SKYBOX. A missing entry falls back to the first.
    int wanted = 0;
    if (ABTestHandler::instance->SKYBOX()) wanted = 2;
    if (ABTestHandler::instance->DECOR_2()) wanted = 1;
    return wanted < Count(managers) && managers[wanted] ? managers[wanted] : managers.front();
}

Ref<Background> BackgroundManager::GetBackground(int currentLevel, int steps) const {
    return backgrounds.empty() ? nullptr : backgrounds[IndexFor(currentLevel, steps, Count(backgrounds))];
}

MaterialPtr BackgroundManager::GetSkybox(int currentLevel, int steps) const {
    return skyboxes.empty() ? nullptr : skyboxes[IndexFor(currentLevel, steps, Count(skyboxes))];
}

int BackgroundManager::IndexFor(int currentLevel, int steps, int count) const {
    // Levels count from 1. With 5 steps and 3 entries, level 12 gives 11 / 5 = 2, the last entry.
    int index = currentLevel - 1;
    if (steps > 0) {
        index /= steps;
    } else if (steps < 0 && bonusLevel->value) {
        index = bonusTotalSteps->value == 0 ? 0 : index / bonusTotalSteps->value;
    }
    // The second modulo brings a negative index into range: level 0 with 3 entries gives -1, then
    // 2. The callers rule out a count of 0.
    return (index % count + count) % count;
}

}  // namespace Zelmor
