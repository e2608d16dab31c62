/*
 * Moves the camera sliders against rigs made by AddRig and checks the scale, turn and field of
 * view that come out. Slider values run around a middle of 0.5, which leaves the rig's own framing
 * as it was. The tests cover one rig, a rig replaced by another, and a rig that arrives after the
 * sliders.
 */
#include "engine/render/Camera.h"
#include "race/camera/MainCameraParent.h"
#include "support/EngineTest.h"
#include "tools/testapp/CreativeTestCamera.h"

namespace Zelmor {
namespace {

class CreativeTestCameraTest : public EngineTest {
protected:
    static Ref<MainCameraParent> AddRig(float scale, Vector3 angles, float fieldOfView) {
        return Spawn<MainCameraParent>([=](MainCameraParent& rig) {
            rig.Owner().SetLocalScale(scale);
            rig.Owner().SetLocalEulerAngles(angles);
            rig.mainCamera = rig.Owner().CreateChild("Camera")->AddComponent<Camera>();
            rig.mainCamera->fieldOfView = fieldOfView;
        });
    }

    static float TurnBetween(const Ref<MainCameraParent>& rig, Vector3 angles) {
        // A rotation and its negated quaternion are the same turn, so the sign of the dot product
        // is dropped; 0 means no difference.
        return 1 - std::abs(glm::dot(rig->Owner().LocalRotation(), Euler(angles)));
    }
};

TEST_F(CreativeTestCameraTest, SlidersMoveAroundTheRigsOwnFramingAndKeepTheViewPossible) {
    const Ref<MainCameraParent> rig = AddRig(0.5F, {13, 30, 0}, 170);
    const auto sliders = Spawn<CreativeTestCamera>();
    EXPECT_THAT(rig->Owner().LocalScale(), IsNear(Vector3(0.5F)));

    sliders->ChangeCameraZoom(1);
    // Full zoom is four times the rig's own scale: 0.5 becomes 2.
    EXPECT_THAT(rig->Owner().LocalScale(), IsNear(Vector3(2)));
    sliders->Init();
    EXPECT_THAT(rig->Owner().LocalScale(), IsNear(Vector3(2))) << "enabling again does not zoom the zoomed rig";
    sliders->ChangeCameraZoom(0.25F);
    EXPECT_THAT(rig->Owner().LocalScale(), IsNear(Vector3(0.125F)));

    // The slider adds up to 90 degrees either way: 13 + 90 is 103, and 0 gives 13 - 90, or -77.
    sliders->ChangeCameraRotX(1);
    EXPECT_NEAR(TurnBetween(rig, {103, 0, 0}), 0, 1e-5F) << "the yaw's slider has not moved, so it applies 0";
    sliders->ChangeCameraRotX(0);
    sliders->ChangeCameraRotY(0.75F);
    // The yaw starts from the rig's 30, and three quarters of the way adds 45.
    EXPECT_NEAR(TurnBetween(rig, {-77, 75, 0}), 0, 1e-5F);

    sliders->ChangeCameraFOV(0.75F);
    EXPECT_EQ(rig->mainCamera->fieldOfView, 179) << "170 + 25 is past a possible view";
    sliders->ChangeCameraFOV(0.2F);
    // The sum starts again from 170, not from the capped 179: 170 - 30 is 140.
    EXPECT_FLOAT_EQ(rig->mainCamera->fieldOfView, 140);
}

TEST_F(CreativeTestCameraTest, ARigOfTheNextLevelTakesTheZoomAroundItsOwnScaleAndTheOldTurnAndView) {
    const Ref<MainCameraParent> rig = AddRig(0.5F, {13, 30, 0}, 60);
    const auto sliders = Spawn<CreativeTestCamera>();
    sliders->ChangeCameraRotY(1);
    DestroyImmediate(rig->Owner());

    const Ref<MainCameraParent> next = AddRig(0.2F, {40, 0, 0}, 20);
    sliders->ChangeCameraZoom(1);
    // The zoom starts from the new rig's scale, 0.2 times 4.
    EXPECT_THAT(next->Owner().LocalScale(), IsNear(Vector3(0.8F)));
    sliders->ChangeCameraFOV(0.75F);
    // The view still starts from the first rig's 60, which gives 85; the new rig's own 20 would
    // give 45.
    EXPECT_EQ(next->mainCamera->fieldOfView, 85);
    sliders->ChangeCameraRotX(0.5F);
    // The turn also keeps the first rig's angles: a pitch of 13 and a yaw of 30 + 90.
    EXPECT_NEAR(TurnBetween(next, {13, 120, 0}), 0, 1e-5F);
}

TEST_F(CreativeTestCameraTest, WithoutARigTheSlidersOnlyKeepTheirValues) {
    const auto sliders = Spawn<CreativeTestCamera>();
    sliders->ChangeCameraZoom(0.8F);
    sliders->ChangeCameraRotX(1);
    EXPECT_EQ(sliders->cameraZoom, 0.8F);
    EXPECT_EQ(sliders->currentCameraRotation, Vector3(103, 0, 0));

    const Ref<MainCameraParent> late = AddRig(1, {13, 0, 0}, 60);
    sliders->ChangeCameraFOV(0.75F);
    EXPECT_EQ(late->mainCamera->fieldOfView, 85) << "the first rig found gives the view its reference";
}

}  // namespace
}  // namespace Zelmor
