/*
 * Checks the camera's conversions between world, screen and viewport, the choice of the main
 * camera and the steadiness of shadows. Conversions are tested against worked numbers and then
 * against each other.
 */
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, MapsTheWorldToPixelsFromTheBottomLeft) {
    const auto camera = Spawn<Camera>();
    camera->fieldOfView = 90;
    // The screen is 540 by 960, so its middle is (270, 480); the third number is the depth.
    EXPECT_THAT(camera->WorldToScreenPoint({0, 0, 10}), IsNear(Vector3(270, 480, 10)));
    // At 90 degrees and depth 10 the view reaches 10 up, or 480 pixels, so 5 to the right is 240
    // pixels.
    EXPECT_THAT(camera->WorldToScreenPoint({5, 10, 10}), IsNear(Vector3(510, 960, 10)));

    camera->isOrthographic = true;
    EXPECT_THAT(camera->ScreenToWorldPoint({270, 0, 3}), IsNear(Vector3(0, -5, 3)));
}

TEST_F(CameraTest, PointsRaysAndMatricesAgreeUnderAScaledRig) {
    const auto rig = SceneObject::Create("Rig");
    rig->SetLocalScale(0.3F);
    rig->SetEulerAngles({20, -15, 0});
    const auto camera = rig->CreateChild("Camera", {1, 4, -20})->AddComponent<Camera>();
    camera->viewport = {{0.2F, 0.1F}, {0.9F, 0.6F}};
    const Vector3 point{0.5F, -1, 6};

    for (const bool isOrthographic : {false, true}) {
        camera->isOrthographic = isOrthographic;
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(camera->ScreenToWorldPoint(onScreen), IsNear(point));

        const Ray ray = camera->ScreenPointToRay(onScreen);
        // Holds only if the ray's direction has unit length in spite of the rig's scale.
        EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));

        const Vector4 drawn = camera->ProjectionMatrix(camera->Aspect()) * camera->ViewMatrix() * Vector4(point, 1);
        // Dividing by w gives -1 to 1, which is then brought to the viewport's 0 to 1.
        EXPECT_THAT(Vector2(drawn) / drawn.w / 2.0F + 0.5F,
                    IsNear(Vector2(camera->WorldToViewportPoint(point)), 1e-4F));
    }
}

TEST_F(CameraTest, TheMainOneIsTheFirstThatShowsTheSky) {
    // Older than the other camera but without a sky, so it must be passed over, even when it is
    // the only one left.
    Spawn<Camera>([](Camera& camera) { camera.backdrop = Backdrop::None; });
    const auto world = Spawn<Camera>();
    EXPECT_EQ(Camera::Main(), world);
    DestroyImmediate(world);
    EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, ShadowsStayOnTheSameTexelsAsTheViewMoves) {
    const auto placeInTexel = [](const RenderView& viewer) {
        const RenderView sun = Lighting::OfWorld().ShadowView(viewer, 40, 1024);
        // The map spans -1 to 1 over 1024 texels, so 512 turns a position into texels. The
        // fraction is the place within one, which must not depend on the viewer.
        return glm::fract(Vector2(TransformPoint(sun.viewProjection, {1.01F, 2, 3})) * 512.0F);
    };
    EXPECT_THAT(placeInTexel({{0.37F, 1.21F, 4.93F}, Euler(12, 31, 0)}), IsNear(placeInTexel({}), 0.01F));
}

}  // namespace
}  // namespace Zelmor
