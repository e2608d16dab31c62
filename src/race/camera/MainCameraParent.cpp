/*
 * Places the race camera. FitLanes moves it aside and back until all lanes are in view;
 * ShowStartView then saves that pose and shows another, and GlideToRaceView returns to the saved
 * one before the race starts.
 */
#include "race/camera/MainCameraParent.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "framework/ab_tests/ABTestHandler.h"

namespace Zelmor {
namespace {

constexpr float kWideViewFactor = 1.2F;
constexpr float kGlideTime = 1;
constexpr float kBodyHeight = 1;  // of a racer's middle
constexpr float kBackAwayStep = 0.25F;
constexpr float kFarthestBack = 30;

Tween Glide(SceneObject& object, const TXLocalPositions& pose) {
    Tween::LocalRotate(object, pose.localEulerAngles, kGlideTime).Ease(Easing::OutSine);
    Tween::Scale(object, pose.localScale, kGlideTime).Ease(Easing::OutSine);
    // All three tweens take the same time, so the returned one can stand for the whole glide.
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

void MainCameraParent::FitLanes(float aside, float span) const {
    const Ref<SceneObject> player = Owner().Parent();
    if (isInStartView || !player) return;
    // Starting from the set pose keeps repeated calls, as after a change of skin, from adding up.
    SetPositionsAtStart();
    SceneObject& camera = mainCamera->Owner();
    camera.SetPosition(camera.Position() + player->Right() * aside);
    const Vector3 stepped = camera.Position();
    for (float back = kBackAwayStep; back < kFarthestBack && !ShowsLanes(*player, span); back += kBackAwayStep) {
        // Measured from `stepped`, not from the last try, so `back` is the whole distance: 0.25,
        // 0.5 and so on, up to 29.75.
        camera.SetPosition(stepped - camera.Forward() * back);
    }
}

bool MainCameraParent::ShowsLanes(const SceneObject& player, float span) const {
    return std::ranges::all_of(std::array{-span / 2, span / 2}, [&](float side) {
        const Vector3 body = player.Position() + player.Right() * side + kUp * kBodyHeight;
        const Vector3 seen = mainCamera->WorldToViewportPoint(body);
        // A point behind the camera can still have x in range, hence the test of z. With a margin
        // of 0.1, x must lie between 0.1 and 0.9.
        return seen.z > 0 && seen.x > laneMargin && seen.x < 1 - laneMargin;
    });
}

void MainCameraParent::StandUpright() {
    Owner().SetEulerAngles({0, Owner().EulerAngles().y, 0});
}

void MainCameraParent::ShowStartView(Vector3 playerPosition) {
    isInStartView = true;
    // Both poses must be saved before the lines below overwrite them.
    racingRigPose = TXLocalPositions(Owner());
    racingCameraPose = TXLocalPositions(mainCamera->Owner());
    positionAtStart->value.SetLocalPositions(Owner());
    Owner().SetPosition(playerPosition + positionAtStart->value.localPosition);
    defaultPositions->value.SetLocalPositions(mainCamera->Owner());
}

void MainCameraParent::GlideToRaceView(Action onArrival) {
    // A call during a glide is dropped together with its `onArrival`, so the race starts once.
    if (glide.IsActive()) return;
    Glide(mainCamera->Owner(), racingCameraPose);
    glide = Glide(Owner(), racingRigPose).OnComplete(Bind(this, [this, onArrival = std::move(onArrival)] {
        // Ends what is left of the rig's turn and scaling, so that nothing moves it off the exact
        // pose set next.
        Tween::Kill(Owner());
        racingRigPose.SetLocalPositions(Owner());
        isInStartView = false;
        onArrival();
    }));
}

}  // namespace Zelmor
