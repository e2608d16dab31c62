#pragma once

#include "framework/values/GlobalPlayerPrefs.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// The values that more than one area of the game reads or writes.
struct SharedValues {
    SharedValues();

    /// The level under way.
    Ref<GlobalBool> gameHasStarted;
    Ref<GlobalBool> isLevelBonus;
    Ref<GlobalBool> useButtonStart;
    Ref<GlobalFloat> progression;
    Ref<GlobalFloat> playerProgress;
    Ref<GlobalListFloat> opponentsProgress;
    Ref<GlobalInt> opponentCount;

    /// Counted since launch.
    Ref<GlobalInt> levelsPlayed;
    Ref<GlobalInt> interstitialCount;

    /// Saved.
    Ref<GlobalPlayerPrefsInt> currentLevel;
    Ref<GlobalPlayerPrefsInt> streak;
    Ref<GlobalPlayerPrefsInt> gameCount;
    Ref<GlobalPlayerPrefsInt> gameStart;

    /// Derived from the A/B flags, so settled from the services scene on.
    Ref<GlobalBool> bonusLevels;
    Ref<GlobalBool> tutoLevels;
    Ref<GlobalBool> showTuto;
    Ref<GlobalBool> useGridStepToBonus;
    Ref<GlobalInt> totalStepsToBonus;
    Ref<GlobalInt> colorFrequency;
    Ref<GlobalBool> coinSkinsOffered;
    Ref<GlobalBool> videoSkinsOffered;
    Ref<GlobalBool> chestRoomSkinsOffered;

    /// How the game is put together.
    Ref<GlobalInt> levelBonusFrequency;
    Ref<GlobalBool> useWorldMap;
    Ref<GlobalBool> useLoadingPage;
    Ref<GlobalBool> noShadow;

    /// The device and its screen.
    Ref<GlobalBool> isOldDevice;
    Ref<GlobalBool> internetStatus;
    Ref<GlobalFloat> screenWidth;
    Ref<GlobalFloat> screenHeight;
    Ref<GlobalFloat> screenRatioWidthHeight;
    Ref<GlobalFloat> screenRatioHeightWidth;
    Ref<GlobalSceneObject> uiCamera;
};

}  // namespace Zelmor
