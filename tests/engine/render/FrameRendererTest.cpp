/*
 * Draws small scenes into a window of 100 by 100 pixels and checks the colours and draw counts
 * that come back. The fixture supplies models and a 2D overlay; a test then captures a frame and
 * compares single pixels, or reads the renderer's statistics for the frame just drawn. Rows of a
 * capture count upwards, as world y does.
 */
#include "app/Window.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The four channels make one distance, so a single channel may be off by about 7 steps of 255,
// which leaves room for rounding.
MATCHER_P(IsColor, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    const Color off = arg - expected;
    return glm::length(Vector4(off.r, off.g, off.b, off.a)) < 0.03F;
}

/// The camera stands at the origin and looks along z, onto a screen of 100 by 100.
class FrameRendererTest : public EngineTest {
protected:
    FrameRendererTest() { Screen::Get().Resize(window.PixelSize()); }

    static Ref<SceneObject> AddModel(const MeshPtr& mesh, const MaterialPtr& material, Vector3 position) {
        const auto object = SceneObject::Create("Model");
        object->SetPosition(position);
        object->AddComponent<MeshRenderer>(mesh, material);
        return object;
    }

    // Quads pile up in the one overlay, so a second call paints over the first.
    void CoverScreen(const DrawStyle& style, Color color = kWhite) {
        const Pixel tint = Pixel::From(color);
        overlay.Use(style);
        overlay.AddQuad({{0, 0, 0}, {0, 0}, tint}, {{0, 100, 0}, {0, 1}, tint}, {{100, 100, 0}, {1, 1}, tint},
                        {{100, 0, 0}, {1, 0}, tint});
        RenderWorld::Get().collectLayers = [this](std::vector<DrawLayer>& layers) { layers.push_back({&overlay}); };
    }

    // Draws a whole new frame at each call, so a change made between two calls shows in the
    // second.
    Color SeenAt(Vector3 point) {
        const Size pixel = camera->WorldToScreenPoint(point);
        return renderer.CaptureScreen().At(pixel.x, pixel.y);
    }

    Window window{{100, 100}};
    FrameRenderer renderer;
    Ref<Camera> camera = Spawn<Camera>();
    DrawList overlay;
};

TEST_F(FrameRendererTest, ABoxShadesTheGroundUnderItUnlessShadowsAreOff) {
    Spawn<Light>()->Owner().SetEulerAngles({90, 0, 0});
    AddModel(Primitives::Plane({40, 40}), Material::Lit(kWhite.Shaded(0.8F)), {0, -3, 10});
    const auto box = AddModel(Primitives::Box({2, 1, 2}), Material::Lit(kRed), {0, 0, 10});
    // On its way to (0, -3, 10) the line of sight is at y = -2.7 at the box's front, z = 9, so it
    // passes below the box and hits the ground.
    const Color inSun = SeenAt({3, -3, 10});
    EXPECT_LT(SeenAt({0, -3, 10}).r, inSun.r - 0.2F);

    box->GetComponent<Renderer>()->castShadows = false;
    EXPECT_THAT(SeenAt({0, -3, 10}), IsColor(inSun));
    box->GetComponent<Renderer>()->castShadows = true;
    RenderSettings::Get().hasShadows = false;
    EXPECT_THAT(SeenAt({0, -3, 10}), IsColor(inSun));
}

TEST_F(FrameRendererTest, CopiedMaterialsAndOneOffMeshesShareDrawCalls) {
    RenderSettings::Get().hasShadows = false;
    const MeshPtr shared = Primitives::Box();
    // The coloured box of each row is the nearest, with its front at z = 4.5; mixed-up instances
    // would show white there.
    for (int index = 0; index < 100; ++index) {
        AddModel(shared, Material::Unlit(index == 0 ? kRed : kWhite), {-1, 0, 5 + index});
        AddModel(Primitives::Box(), Material::Unlit(index == 0 ? kBlue : kWhite), {1, 0, 5 + index});
    }
    EXPECT_THAT(SeenAt({-1, 0, 4.5F}), IsColor(kRed));
    EXPECT_THAT(SeenAt({1, 0, 4.5F}), IsColor(kBlue));
    EXPECT_EQ(renderer.Stats().drawCalls, 3);  // with the sky
    // 200 boxes of 12 triangles and one triangle for the sky.
    EXPECT_EQ(renderer.Stats().triangles, 200 * 12 + 1);
}

TEST_F(FrameRendererTest, ShowsMirroredChangedAndSeeThroughMeshes) {
    // A negative scale reverses the winding of the triangles, so culling must allow for it or the
    // quad vanishes.
    AddModel(Primitives::Quad({9, 9}), Material::Unlit(kBlue), {0, 0, 9})->SetLocalScale({-1, 1, 1});
    const MeshPtr ball = Primitives::Sphere(0.5F, 48);
    AddModel(ball, Material::Unlit(kRed.WithAlpha(0.5F), Blend::Transparent), {0, 0, 5});
    EXPECT_THAT(SeenAt({1, 0, 5}), IsColor(kBlue));

    // Refilled in place, the ball now reaches the sampled line. Half red over blue gives (0.5, 0,
    // 0.5); blending the ball's far side as well would give 0.75 red.
    ball->Set(Primitives::Sphere(2, 48)->Data());
    EXPECT_THAT(SeenAt({1, 0, 5}), IsColor(Color{0.5F, 0, 0.5F, 1}));
}

TEST_F(FrameRendererTest, OverlaysAreClippedStaySharpAndFollowTheirTextures) {
    RenderSettings::Get().resolutionScale = 0.25F;
    AddModel(Primitives::Quad({20, 20}), Material::Unlit(kBlue), {0, 0, 5});
    const TexturePtr texture = Texture::Create(Bitmap({4, 4}, kWhite));
    // 41 is no multiple of 4, so an overlay drawn at quarter resolution could not put its edge
    // between columns 40 and 41.
    CoverScreen({.texture = texture, .clip = Rect{{0, 0}, {41, 100}}});
    EXPECT_THAT(renderer.CaptureScreen().At(40, 90), IsColor(kWhite));

    texture->Write({0, 2}, Bitmap({4, 2}, kRed));
    const Bitmap picture = renderer.CaptureScreen();
    EXPECT_THAT(picture.At(40, 10), IsColor(kWhite));
    EXPECT_THAT(picture.At(40, 90), IsColor(kRed));
    EXPECT_THAT(picture.At(41, 90), IsColor(kBlue));
}

TEST_F(FrameRendererTest, APortraitOutlivesItsModelAndItsEngineAndIsPaintedOnce) {
    const auto model = AddModel(Primitives::Sphere(30), Material::Unlit(kRed), {100, 0, 0});
    const TexturePtr portrait = RenderTexture::Portrait(*model, {32, 32});
    Restart();
    // The fixture's constructor sized the screen of the first engine only.
    Screen::Get().Resize(window.PixelSize());
    CoverScreen({}, kBlue);
    CoverScreen({portrait});

    const Bitmap picture = renderer.CaptureScreen();
    EXPECT_THAT(picture.At(50, 15), IsColor(kRed));
    EXPECT_THAT(picture.At(5, 5), IsColor(kBlue));
    renderer.Draw();
    // The two overlay quads account for both calls, so the portrait is not painted again.
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
}

TEST_F(FrameRendererTest, ACameraFillsAnImageOrACaptureOfAnySize) {
    camera->backdrop = Backdrop::Color;
    camera->backgroundColor = kBlue;
    camera->target = RenderTexture::Create({64, 64});
    CoverScreen({camera->target});
    const auto box = AddModel(Primitives::Box(), Material::Unlit(kRed), {0, 1, 3});
    EXPECT_THAT(renderer.CaptureScreen().At(50, 80), IsColor(kRed));
    // Row 16 of 20 is at the same height as row 80 of 100, so the box is met there whatever the
    // width.
    EXPECT_THAT(renderer.Capture(*camera, {300, 20}).At(150, 16), IsColor(kRed));

    box->SetActive(false);
    EXPECT_THAT(renderer.CaptureScreen().At(50, 80), IsColor(kBlue));
    EXPECT_THROW(renderer.Capture(*camera, {0, 20}), std::invalid_argument);
}

}  // namespace
}  // namespace Zelmor
