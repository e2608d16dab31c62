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
    float laneMargin = 0;  // share of the frame's width kept clear beside the outer lanes, for the racers' names

    void OnGameManagerStarted() override;
    void OnClickedNextButton() override;
    void AfterFrameStep() override;

    /// Gives the camera the pose of the variant that is on.
    void SetPositionsAtStart() const;
    /// Takes the racing pose and steps `aside` along the player's right. Where the outer lanes, `span` apart about the
    /// player's root, then come nearer the frame's sides than `laneMargin`, the camera also backs away until they do
    /// not. The start view is left as it is.
    void FitLanes(float aside, float span) const;
    /// Keeps only the rig's yaw.
    void StandUpright();

    /// Remembers the present pose as the one to race in, and swings round to show the player.
    void ShowStartView(Vector3 playerPosition);
    /// Swings back. A second call on the way is ignored.
    void GlideToRaceView(Action onArrival);

private:
    bool ShowsLanes(const SceneObject& player, float span) const;

    TXLocalPositions racingRigPose;
    TXLocalPositions racingCameraPose;
    Tween glide;
    bool isInStartView = false;
};

}  // namespace Zelmor
