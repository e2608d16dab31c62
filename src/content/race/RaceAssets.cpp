/*
 * Creates the race's GlobalVariables asset and fills it with tuning values, materials, racer
 * templates and opponent colours. The constructor creates the asset first and then passes it by
 * reference to the helpers, each of which writes its own share. FurnishTrackVariables comes last
 * and receives an asset that already has its materials and racers.
 */
#include "content/race/RaceAssets.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/framework/SharedValues.h"
#include "content/race/RaceValues.h"
#include "content/racers/RacerTemplates.h"
#include "content/rewards/Keys.h"
#include "content/track/Track.h"
#include "items/skins/Skin.h"

namespace Zelmor {
namespace {

// Passes on the materials held by RaceMaterials instead of making new ones, so recolouring one
// there reaches whatever draws with it.
void GiveMaterials(GlobalVariables& variables) {
    const auto& materials = Authored<RaceMaterials>();
    variables.oceanMat = materials.ocean;
    variables.skyboxMat = materials.sky;
    variables.ground1Mat = materials.ground1;
    variables.ground2Mat = materials.ground2;
    variables.wall1Mat = materials.wall1;
    variables.wall2Mat = materials.wall2;
    variables.groundRailMaterial = materials.rail;
    variables.dangerMat = materials.danger;
    variables.obstacleMat = materials.obstacle;
    variables.playerMat = materials.player;
    variables.plankMat = materials.plank;
}

void GiveRacers(GlobalVariables& variables) {
    Create(variables.defaultSkin, "Race/Default Skin").playerTemplate = CreatePlayerTemplate("Player");
    variables.opponentTemplate = CreateOpponentTemplate();

    const DataNode colors = Authored<RaceValues>().file["field"]["opponentColors"];
    for (const DataNode& color : colors.Items()) variables.opponentColorList.push_back(color.Color());
    // An empty list is reported against the `opponentColors` node, so the message leads to the
    // data that has to change.
    if (variables.opponentColorList.empty()) colors.Fail("at least one colour");
}

}  // namespace

RaceAssets::RaceAssets() {
    // Create fills the `variables` member and returns the asset itself, so writes through `race`
    // land in what this struct holds.
    GlobalVariables& race = Create(variables, "Race/GlobalVariables");
    race.progressionRacePlayer = Authored<SharedValues>().playerProgress;
    race.ladderRotation = Authored<RaceValues>().ladderRotation;
    race.fallingLadderRotation = Authored<RaceValues>().ladderFallingRotation;
    Create(race.NO_OPPONENT_, "Race/noOpponent");
    Create(race.WHITE_COLOR_, "Race/whiteColor");
    Create(race.STRIPES_, "Race/stripes");
    Create(race._isInLiveTuto, "Race/isInLiveTuto");
    race.keyCollectable = KeyPickUpTemplate();
    GiveMaterials(race);
    GiveRacers(race);
    FurnishTrackVariables(race);
}

}  // namespace Zelmor
