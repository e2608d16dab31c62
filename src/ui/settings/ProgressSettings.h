/*
 * Holds the looks and options of the progress widgets, one shared object for each kind.
 * `GridBonusSettings` also answers whether the row of steps is in use, by asking
 * `MenuManagerSettings`, hence the include.
 */
#pragma once

#include <memory>

#include "ui/settings/MenuManagerSettings.h"

namespace Zelmor {

class Sprite;

class ProgressBarSettings : public SOSingleton<ProgressBarSettings> {
public:
    bool useTweenToAnimProgressionBar = false;
    Color colorCircle;
    Color colorCircleOutline;
};

class ProgressBarRaceSettings : public SOSingleton<ProgressBarRaceSettings> {
public:
    bool useTweenToAnimProgressionBar = false;
    Color colorCircle;
};

class ProgressBarGridSettings : public SOSingleton<ProgressBarGridSettings> {
public:
    Color colorCircle;
    Color colorCircleOutline;
    Color colorCircleStart{0, 1, 0, 1};
    Color colorCircleOutlineStart{0, 1, 0, 1};
    Color colorCircleUnlockedBack = kWhite;
    Color colorLineBackground{0.5F, 0.5F, 0.5F, 1};
};

class ProgressBarIconSettings : public SOSingleton<ProgressBarIconSettings> {
public:
    std::shared_ptr<Sprite> spriteBarIcon;
    bool showIcon = true;
    bool showTextProgression = true;
    bool scaleIcon = false;
    Color colorBarIconSpriteColor = kWhite;
    Color colorBarIconOutline = kWhite;
    Color colorBarIconBack = Color::Hex(0xFFEB04);
    Color colorBarIconMain{0, 0, 1, 1};
    bool useStars = true;
    bool weLoseStars = true;
    /// The progress at which each star is earned.
    float stars1Value = 0.5F;
    // The defaults rise from star to star: a progress of 0.75 has passed 0.5 and 0.7 but not 0.9,
    // so it earns two.
    float stars2Value = 0.7F;
    float stars3Value = 0.9F;
};

class StarPanelSettings : public SOSingleton<StarPanelSettings> {
public:
    bool fullAtStart = false;
    std::shared_ptr<Sprite> imageStarEmpty;
    Color starEmptyColor = kWhite;
    std::shared_ptr<Sprite> imageStarFull;
    Color starFullColor = Color::Hex(0xFFEB04);
    Ref<GlobalVector3> scale;
    Ref<GlobalBool> showWhenGameHasStarted;
};

/// The row of steps to the next bonus level.
class GridBonusSettings : public SOSingleton<GridBonusSettings> {
public:
    Color colorOutlines = kWhite;
    // For the dots before the last; `UiGridStepToBonus` gives the bonus level's dot
    // `colorLastIcon`.
    Color colorInner{0, 0, 1, 1};
    Color colorLastIcon{1, 0.68F, 0.03F, 1};

    // Reads another singleton, so that instance and its `USE_GRID_STEP_BONUS` must be set before
    // the first call.
    static bool showGridBonus() { return MenuManagerSettings::instance->USE_GRID_STEP_BONUS->value; }
};

}  // namespace Zelmor
