/*
 * Shows a 3D model inside a flat canvas. AddStudio builds a small set far from the origin, with a
 * pedestal, a turntable and a camera that renders into a texture, and AddShopStage then displays
 * that texture as an icon among rays, glow, hint and confetti. The view keeps the turntable,
 * camera and 2D picture, so its code can swap models and switch the set on and off. The studio
 * must come first, because the stage reads the camera's target.
 */
#include "content/shop/ShopStage.h"

#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "framework/utilities/Layers.h"
#include "shop/ShopView.h"
#include "shop/buttons/GameplaySkinsBanner.h"
#include "shop/cells/RotateObject.h"

namespace Zelmor {
namespace {

using namespace Kit;

const Vector3 kStudioPlace{500, 0, 0};
const Size kPictureSize{768, 768};

void Spin(const Ref<SceneObject>& object, Vector3 axis, float speed) {
    const auto spin = object->AddComponent<RotateObjectUnscaled>();
    spin->rotateAxis = axis;
    spin->speed = speed;
}

/// Lets each model that is put on its object begin its turn face on.
class Turntable : public Component {
public:
    void OnEnable() override { FaceTheCamera(); }

    // Finds a new model by comparing the last child with the one remembered from the previous
    // step; std::exchange stores the new one and returns the old in one go. A model must therefore
    // be appended as the last child to be noticed.
    void AfterFrameStep() override {
        const Ref<SceneObject> model = Owner().Child(Owner().ChildCount() - 1);
        if (std::exchange(shown, model) != model) FaceTheCamera();
    }

private:
    // Sets the angle of the object that Spin also turns, so the rotation goes on from here and is
    // not stopped.
    void FaceTheCamera() const { Owner().SetLocalEulerAngles({0, 140, 0}); }

    Ref<SceneObject> shown;
};

// The upper disc is 0.3 thick and centred at -0.15, so its top lies at 0 and the pedestal can be
// placed by its standing surface. The lower one reaches up to -0.25 and overlaps it by 0.05, which
// leaves no seam.
MeshPtr MakePedestal() {
    return MeshBuilder()
        .Add(Primitives::Cylinder(2.5F, 0.3F, 32), {.at = {0, -0.15F, 0}, .color = Theme::kPaper})
        .Add(Primitives::Cylinder(2.8F, 0.4F, 32), {.at = {0, -0.45F, 0}, .color = Theme::kGold})
        .Build();
}

void AddStudio(ShopView& view, Parent root) {
    const auto studio = root->CreateChild("Studio", kStudioPlace);
    studio->SetLayer(Layers::UI);
    studio->CreateChild("Pedestal", kUp * ShopView::kPreviewFloor)
        ->AddComponent<MeshRenderer>(MakePedestal(), Material::Lit());
    view.previewPlaceholder3D = studio->CreateChild("Turntable");
    view.previewPlaceholder3D->AddComponent<Turntable>();
    Spin(view.previewPlaceholder3D, kUp, 30);

    const auto eye = studio->CreateChild("Camera", {0, 7, -30});
    // LookAt takes a point in the world, unlike CreateChild, whose places are relative to the
    // parent; hence the studio's own place is added.
    eye->LookAt(kStudioPlace + kUp * 2.3F);
    view.shopCamera = eye->AddComponent<Camera>();
    // The camera is about 30.4 from its target, where this angle covers a square of roughly 9.9
    // units, enough for the pedestal and a figure. The far clip of 50 must stay beyond that
    // distance.
    view.shopCamera->fieldOfView = 18.5F;
    view.shopCamera->farClip = 50;
    view.shopCamera->cullingMask = {Layers::UI};
    view.shopCamera->backdrop = Backdrop::Color;
    view.shopCamera->target = RenderTexture::Create(kPictureSize);
    // Starts switched off, so nothing is rendered into the texture until the camera's object is
    // activated.
    eye->SetActive(false);
}

Ref<ParticleSystem> AddConfettiBurst(Parent stage) {
    const auto confetti = AddNode(stage, "Confetti", Anchor::At(0.5F, 0.3F))->AddComponent<ParticleSystem>();
    confetti->material = Material::Unlit(kWhite, Blend::Transparent);
    // One above the canvas that holds the stage, so the confetti flies in front of it. The stage
    // must already be under a canvas, as the result is used unchecked.
    confetti->sortingOrder = stage->GetComponentInParent<Canvas>()->sortingOrder + 1;
    // Waits to be played, then throws 110 pieces at once. Unscaled time keeps them moving while
    // the game's time is stopped.
    confetti->playsOnEnable = false;
    confetti->isUnscaled = true;
    confetti->duration = 0.1F;
    confetti->bursts = {{0, 110}};
    confetti->shape.spread = 70;
    confetti->speed = {500, 1700};
    confetti->size = {16, 30};
    confetti->spin = {-500, 500};
    confetti->lifetime = {1.2F, 2};
    confetti->gravity = {0, -7, 0};
    confetti->drag = 2.2F;
    // Pieces keep full size for 70 percent of their life and then shrink to nothing, so they do
    // not vanish abruptly.
    confetti->sizeOverLife = {{0.7F, 1}, {1, 0}};
    confetti->palette = {Theme::kGold, Theme::kAccent, Theme::kGo, Theme::kVideo, kWhite};
    return confetti;
}

}  // namespace

void AddShopStage(ShopView& view, Parent root, const Anchor& anchor) {
    AddStudio(view, root);
    const auto stage = AddNode(view.Owner(), "Stage", anchor);
    const Anchor middle = Anchor::At(0.5F, 0.38F);
    Spin(AddImage(stage, "Rays", Shapes().rays, kWhite.WithAlpha(0.45F), middle.Sized(1500))->Owner(), kForward, 8);
    view.bannerBackgroundImage = AddImage(stage, "Glow", Shapes().glow, kWhite, middle.Sized(760));

    const Anchor picture = Anchor::Fill(0, 0, 110, 16);
    AddIcon(stage, "Model", Sprite::FromTexture(view.shopCamera->target), picture);
    // Lies exactly over the model's picture and starts hidden, as the flat alternative to it.
    view.preview2D = AddIcon(stage, "Picture", nullptr, picture);
    view.preview2D->Owner().SetActive(false);

    const auto hint = AddLabel(stage, "Hint", {"PICK A SKIN", middle});
    view.gameplaySkinsBanner = hint->Owner().AddComponent<GameplaySkinsBanner>();
    view.gameplaySkinsBanner->m_BannerText = hint;
    view.confetti = AddConfettiBurst(stage);
}

}  // namespace Zelmor
