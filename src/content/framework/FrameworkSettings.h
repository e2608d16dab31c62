/*
 * Groups references to the level, score, colour and application settings, which the constructor
 * creates and fills from shared values and tuning data.
 */
#pragma once

#include "framework/services/TXQuennetSettings.h"
#include "framework/values/CurrentLevel.h"
#include "framework/values/Score.h"
#include "race/ColorManager.h"

namespace Zelmor {

struct FrameworkSettings {
    FrameworkSettings();

    Ref<CurrentLevel> currentLevel;
    Ref<Score> score;
    Ref<BestScore> bestScore;
    Ref<ColorManager> colors;
    Ref<TXQuennetSettings> app;
};

}  // namespace Zelmor
