/*
 * Creates the values that areas of the game share, each under its own path and some with a
 * starting value. Consumers copy the references, so a change made by one is seen by the others.
 * The level and device values are filled in while the game runs; the saved ones outlast it.
 */
#include "content/framework/SharedValues.h"

#include "content/Content.h"
#include "content/Create.h"

namespace Zelmor {

SharedValues::SharedValues() {
    Create(gameHasStarted, "Values/gameHasStarted");
    // This path has no folder, unlike its neighbours.
    Create(isLevelBonus, "IS_LEVEL_BONUS");
    // The option is inverted: starting by touch means that no start button is used.
    Create(useButtonStart, "Values/useButtonStart", !Content::Options().startsByTouch);
    Create(progression, "Values/progression");
    Create(playerProgress, "Values/playerProgress");
    Create(opponentsProgress, "Values/opponentsProgress");
    Create(opponentCount, "Values/opponentCount");

    Create(levelsPlayed, "Values/levelsPlayed");
    Create(interstitialCount, "Values/interstitialCount");

    // Levels count from 1, so a player without a save begins there and not at 0.
    Create(currentLevel, "Saved/CurrentLevel").defaultValue = 1;
    Create(streak, "Saved/WinLoseRatio");
    Create(gameCount, "Saved/GAME_COUNT");
    Create(gameStart, "Saved/GAME_START");

    // From here to `chestRoomSkinsOffered` these are starting values, and the A/B handler holds
    // references to them.
    Create(bonusLevels, "Values/bonusLevels", true);
    Create(tutoLevels, "Values/tutoLevels", true);
    Create(showTuto, "Values/showTuto");
    Create(useGridStepToBonus, "Values/useGridStepToBonus", true);
    Create(totalStepsToBonus, "Values/totalStepsToBonus", 5);
    Create(colorFrequency, "Values/colorFrequency", 5);
    Create(coinSkinsOffered, "Values/coinSkinsOffered");
    Create(videoSkinsOffered, "Values/videoSkinsOffered");
    Create(chestRoomSkinsOffered, "Values/chestRoomSkinsOffered");

    Create(levelBonusFrequency, "Values/levelBonusFrequency", 5);
    Create(useWorldMap, "Values/useWorldMap");
    Create(useLoadingPage, "Values/useLoadingPage", true);
    Create(noShadow, "Values/noShadow");

    Create(isOldDevice, "Values/isOldDevice");
    Create(internetStatus, "Values/internetStatus");
    Create(screenWidth, "Values/screenWidth");
    Create(screenHeight, "Values/screenHeight");
    Create(screenRatioWidthHeight, "Values/screenRatioWidthHeight");
    Create(screenRatioHeightWidth, "Values/screenRatioHeightWidth");
    Create(uiCamera, "Values/uiCamera");
}

}  // namespace Zelmor
