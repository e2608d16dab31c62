#pragma once

#include "engine/tween/Tween.h"
#include "race/camera/IMainCameraParent.h"

namespace Zelmor {

/// The race's camera rig. The race manager hangs it on the player, who then steers it.
class MainCameraParent : public IMainCameraParent {
public:
    bool forceCameraRotation = false;                      // it stays upright whatever its parent does
    Ref<GlobalTransformPosRotScale> defaultPositions;      // of the camera
    Ref<GlobalTransformPosRotScale> centeredCamPositions;  // of the camera
    Ref<GlobalTransformPosRotScale> positionAtStart;       // of the rig, from the player's body
    float lanesInView = 0;  // how far apart, centre to centre, the outer lanes may be for that pose to show them whole

    void OnGameManagerStarted() override;
    void OnClickedNextButton() override;
    void AfterFrameStep() override;

    /// Gives the camera the pose of the variant that is on.
    void SetPositionsAtStart() const;
    /// Moves the camera back along its line to the rig, so that lanes this far apart stay in view. The start view is
    /// left as it is.
    void FitLanes(float span) const;
    /// Keeps only the rig's yaw.
    void StandUpright();

    /// Remembers the present pose as the one to race in, and swings round to show the player.
    void ShowStartView(Vector3 playerPosition);
    /// Swings back. A second call on the way is ignored.
    void GlideToRaceView(Action onArrival);

private:
    TXLocalPositions racingRigPose;
    TXLocalPositions racingCameraPose;
    Tween glide;
    bool isInStartView = false;
};

}  // namespace Zelmor
