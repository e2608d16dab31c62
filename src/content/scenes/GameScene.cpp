/*
 * Fills the level's scene from five builders, whose order here is the order in which their
 * components start.
 */
#include "content/framework/GameFlow.h"
#include "content/names/Names.h"
#include "content/progression/Progression.h"
#include "content/race/RaceScene.h"
#include "content/rewards/RewardModules.h"
#include "content/scenes/MainSceneBuilders.h"

namespace Zelmor {

void BuildGameScene() {
    AddStreak();
    AddRace();
    AddLevelRewards();
    AddProgression();
    AddRacerLabels();
}

}  // namespace Zelmor
