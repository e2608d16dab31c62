#include "engine/render/Camera.h"
#include "race/camera/MainCameraParent.h"
#include "support/EngineTest.h"
#include "tools/testapp/CreativeTestCamera.h"

namespace Zelmor {
namespace {

class CreativeTestCameraTest : public EngineTest {
protected:
    static Ref<MainCameraParent> AddRig(float fieldOfView) {
        return Spawn<MainCameraParent>([fieldOfView](MainCameraParent& rig) {
            rig.Owner().SetLocalScale(0.5F);
            rig.Owner().SetLocalEulerAngles({13, 30, 0});
            rig.mainCamera = rig.Owner().CreateChild("Camera")->AddComponent<Camera>();
            rig.mainCamera->fieldOfView = fieldOfView;
        });
    }
};

TEST_F(CreativeTestCameraTest, SlidersMoveAroundTheRigsOwnFramingAndKeepTheViewPossible) {
    const Ref<MainCameraParent> rig = AddRig(170);
    const auto sliders = Spawn<CreativeTestCamera>();

    sliders->ChangeCameraZoom(1);
    EXPECT_THAT(rig->Owner().LocalScale(), IsNear(Vector3(2)));
    sliders->Init();
    EXPECT_THAT(rig->Owner().LocalScale(), IsNear(Vector3(2))) << "enabling again does not zoom the zoomed rig";
    sliders->ChangeCameraZoom(0.5F);
    EXPECT_THAT(rig->Owner().LocalScale(), IsNear(Vector3(0.5F)));

    sliders->ChangeCameraRotX(1);
    EXPECT_NEAR(std::abs(glm::dot(rig->Owner().LocalRotation(), Euler({103, 30, 0}))), 1, 1e-5F)
        << "the yaw stays at its reference";

    sliders->ChangeCameraFOV(1);
    EXPECT_EQ(rig->mainCamera->fieldOfView, 179);

    DestroyImmediate(rig->Owner());
    const Ref<MainCameraParent> next = AddRig(20);
    sliders->ChangeCameraFOV(0);
    EXPECT_EQ(next->mainCamera->fieldOfView, 1) << "the new rig's view is the reference, and it stays above 0";
}

}  // namespace
}  // namespace Zelmor
