/*
 * Turns the race's tuning file into named value assets that other code can hold by reference. The
 * `file` member is loaded by its own initialiser, before the constructor body reads its sections.
 * Upgrade values and events are created without a figure from the file.
 */
#include "content/race/RaceValues.h"

#include "content/Create.h"
#include "framework/ab_tests/ABFlag.h"

namespace Zelmor {
namespace {

// A pose with a key outside these three is rejected. The scale is a single number for all axes: 2
// gives (2, 2, 2), and leaving it out gives (1, 1, 1).
TXLocalPositions ReadPose(const DataNode& pose) {
    pose.AllowOnly({"position", "angles", "scale"});
    return {pose["position"].Vector3(), pose["angles"].Vector3(), Vector3(pose.FloatOr("scale", 1))};
}

// The key serves both as the name in the file and as the asset's name, so "gravity" becomes
// "Race/gravity" and renaming it changes both.
void CreateFloat(Ref<GlobalFloat>& field, const DataNode& group, const std::string& key) {
    Create(field, "Race/" + key, group[key].Float());
}

}  // namespace

RaceValues::RaceValues() {
    const DataNode movement = file["movement"];
    CreateFloat(runSpeed, movement, "runSpeed");
    CreateFloat(runJumpSpeed, movement, "runJumpSpeed");
    CreateFloat(forceOnFall, movement, "forceOnFall");
    CreateFloat(gravity, movement, "gravity");
    CreateFloat(runLerp, movement, "runLerp");
    CreateFloat(rotationLerp, movement, "rotationLerp");

    const DataNode ladder = file["ladder"];
    CreateFloat(ladderRotation, ladder, "ladderRotation");
    CreateFloat(ladderFallingRotation, ladder, "ladderFallingRotation");
    distanceBetweenPlanks = ladder["distanceBetweenPlanks"].Float();
    Create(ladderHasRails, "Race/ladderHasRails", ladder["hasRails"].Bool());
    Create(cubicLadder, "Race/cubicLadder", ladder["isCubic"].Bool());
    // This one comes from the flag's own asset, not from the tuning file.
    planksCastShadows = ABFlag("LOGS_CAST_SHADDOW").asset();

    const DataNode camera = file["camera"];
    Create(racingCamera, "Race/racingCamera", ReadPose(camera["racing"]));
    Create(centeredCamera, "Race/centeredCamera", ReadPose(camera["centered"]));
    Create(rigAtStart, "Race/rigAtStart", ReadPose(camera["rigAtStart"]));

    Create(playerUpgradeSpeed, "Race/playerUpgradeSpeed");
    Create(opponentUpgradeSpeed, "Race/opponentUpgradeSpeed");
    Create(upgradeBought, "Race/upgradeBought");
    Create(upgradeShown, "Race/upgradeShown");
}

}  // namespace Zelmor
