#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "framework/settings/SOSingleton.h"
#include "framework/values/GlobalValues.h"

namespace Zelmor {

class BackgroundManager;
class IColorManager;
class LevelManager;
class Opponent;
class Portion;
class Skin;

/// The race's settings: its templates, the materials that each level recolours, and a few shared switches.
class GlobalVariables : public SOSingleton<GlobalVariables> {
public:
    Ref<GlobalFloat> progressionRacePlayer;
    Ref<LevelManager> levelManager;
    std::vector<Ref<BackgroundManager>> backgroundManager;
    Ref<SceneObject> keyCollectable;
    Ref<Skin> defaultSkin;
    Ref<Opponent> opponentTemplate;

    MaterialPtr oceanMat;
    MaterialPtr playerMat;
    MaterialPtr plankMat;
    MaterialPtr dangerMat;
    MaterialPtr ground1Mat;
    MaterialPtr ground2Mat;
    MaterialPtr skyboxMat;
    MaterialPtr obstacleMat;
    MaterialPtr wall1Mat;
    MaterialPtr wall2Mat;

    Ref<SceneObject> groundRailsTemplate;
    MaterialPtr groundRailMaterial;
    Vector3 groundRailsScale{1, 1, 0.9975F};

    Ref<GlobalBool> NO_OPPONENT_;
    Ref<GlobalBool> WHITE_COLOR_;
    Ref<GlobalBool> STRIPES_;
    Ref<GlobalBool> _isInLiveTuto;
    Ref<GlobalFloat> ladderRotation;
    Ref<GlobalFloat> fallingLadderRotation;

    Ref<Portion> leftCornerPortion45;
    Ref<Portion> rightCornerPortion45;
    Ref<Portion> leftCornerPortionX2;
    Ref<Portion> rightCornerPortionX2;
    std::vector<Color> opponentColorList;

    static bool NO_OPPONENT();
    static bool WHITE_COLOR();
    static bool STRIPES();
    /// While it is set, lifting the finger does not drop the ladder.
    static bool isInLiveTuto();
    static void SetIsInLiveTuto(bool isIn);
    static Ref<IColorManager> colorManager();
    /// The skin manager's, or the default one when it has none.
    static Ref<Skin> currentSkin();
};

}  // namespace Zelmor
