#pragma once

#include "engine/storage/DataFile.h"
#include "framework/events/TXGameEvent.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

/// The race's tuning, from assets/tuning/race.json, and the assets through which upgrades reach the race.
struct RaceValues {
    RaceValues();

    DataNode file = DataFile::Load("tuning/race.json");

    Ref<GlobalFloat> runSpeed;
    Ref<GlobalFloat> runJumpSpeed;
    Ref<GlobalFloat> forceOnFall;
    Ref<GlobalFloat> gravity;
    Ref<GlobalFloat> runLerp;
    Ref<GlobalFloat> rotationLerp;

    Ref<GlobalFloat> ladderRotation;
    Ref<GlobalFloat> ladderFallingRotation;
    float distanceBetweenPlanks = 0;
    Ref<GlobalBool> ladderHasRails;
    Ref<GlobalBool> cubicLadder;
    Ref<GlobalBool> planksCastShadows;

    Ref<GlobalTransformPosRotScale> racingCamera;
    Ref<GlobalTransformPosRotScale> centeredCamera;
    Ref<GlobalTransformPosRotScale> rigAtStart;

    /// In 0..1, for the "Force" upgrade to write. Opponents have one of their own, which stays 0.
    Ref<GlobalFloat> playerUpgradeSpeed;
    Ref<GlobalFloat> opponentUpgradeSpeed;
    /// Raised with an upgrade's name when it is bought. The camera answers once it has zoomed in and out.
    Ref<TXGameEventString> upgradeBought;
    Ref<TXGameEvent> upgradeShown;
};

}  // namespace Zelmor
