#include "race/camera/MainCameraParent.h"

#include "engine/render/Camera.h"
#include "framework/ab_tests/ABTestHandler.h"

namespace Zelmor {
namespace {

constexpr float kWideViewFactor = 1.2F;
constexpr float kGlideTime = 1;

Tween Glide(SceneObject& object, const TXLocalPositions& pose) {
    Tween::LocalRotate(object, pose.localEulerAngles, kGlideTime).Ease(Easing::OutSine);
    Tween::Scale(object, pose.localScale, kGlideTime).Ease(Easing::OutSine);
    return Tween::LocalMove(object, pose.localPosition, kGlideTime).Ease(Easing::OutSine);
}

}  // namespace

void MainCameraParent::OnGameManagerStarted() {
    IMainCameraParent::OnGameManagerStarted();
    if (ABTestHandler::instance && ABTestHandler::instance->FOV_CAM_UP()) mainCamera->fieldOfView *= kWideViewFactor;
}

void MainCameraParent::OnClickedNextButton() {
    if (ABTestHandler::instance->CENTERED_CAMERA()) SetPositionsAtStart();
}

void MainCameraParent::AfterFrameStep() {
    if (forceCameraRotation) StandUpright();
}

void MainCameraParent::SetPositionsAtStart() const {
    const auto& pose = ABTestHandler::instance->CENTERED_CAMERA() ? centeredCamPositions : defaultPositions;
    pose->value.SetLocalPositions(mainCamera->Owner());
}

void MainCameraParent::FitLanes(float span) const {
    if (isInStartView) return;
    SetPositionsAtStart();
    if (lanesInView <= 0 || span <= lanesInView) return;
    SceneObject& camera = mainCamera->Owner();
    camera.SetLocalPosition(camera.LocalPosition() * (span / lanesInView));
}

void MainCameraParent::StandUpright() {
    Owner().SetEulerAngles({0, Owner().EulerAngles().y, 0});
}

void MainCameraParent::ShowStartView(Vector3 playerPosition) {
    isInStartView = true;
    racingRigPose = TXLocalPositions(Owner());
    racingCameraPose = TXLocalPositions(mainCamera->Owner());
    positionAtStart->value.SetLocalPositions(Owner());
    Owner().SetPosition(playerPosition + positionAtStart->value.localPosition);
    defaultPositions->value.SetLocalPositions(mainCamera->Owner());
}

void MainCameraParent::GlideToRaceView(Action onArrival) {
    if (glide.IsActive()) return;
    Glide(mainCamera->Owner(), racingCameraPose);
    glide = Glide(Owner(), racingRigPose).OnComplete(Bind(this, [this, onArrival = std::move(onArrival)] {
        Tween::Kill(Owner());
        racingRigPose.SetLocalPositions(Owner());
        isInStartView = false;
        onArrival();
    }));
}

}  // namespace Zelmor
