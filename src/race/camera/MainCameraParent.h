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

    void OnGameManagerStarted() override;
    void OnClickedNextButton() override;
    void AfterFrameStep() override;

    /// Gives the camera the pose of the variant that is on.
    void SetPositionsAtStart() const;
    /// Puts the camera so far to the right of that pose, for a wide track. The start view is left as it is.
    void StepAside(float distance) const;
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
