#pragma once

#include "framework/services/TXQuennetSettings.h"
#include "framework/settings/IColorManager.h"
#include "framework/values/CurrentLevel.h"
#include "framework/values/Score.h"

namespace Zelmor {

struct FrameworkSettings {
    FrameworkSettings();

    Ref<CurrentLevel> currentLevel;
    Ref<Score> score;
    Ref<BestScore> bestScore;
    Ref<IColorManager> colors;
    Ref<TXQuennetSettings> app;
};

}  // namespace Zelmor
