/*
 * Builds the surroundings and controls that test scenes have in common. AddView sets up sea,
 * islands, sun and camera, and AddStage lays the floor; both make their solid parts through
 * AddModel. ButtonBoard holds an overlay with a title, a status line and a grid; Add and AddCell
 * ask MakeRoom for the grid before they put a control into it. CoverInterface moves what the
 * overlay holds at that moment to another screen, so a scene calls it after adding its controls.
 */
#include "content/test_scenes/Scenery.h"

#include "content/menus/Screens.h"
#include "engine/canvas/GraphicEffects.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "framework/utilities/Layers.h"
#include "ui/effects/BackgroundEffects.h"

namespace Zelmor::Scenery {
namespace {

using namespace Primitives;

void AddSeaAndIslands() {
    AddModel("Sea", kUp * kSeaLevel, Plane({600, 600}), Material::Sea(Color::Hex(0x1FA9E0), Color::Hex(0x8FD4F0)))
        ->GetComponent<Renderer>()
        ->castShadows = false;

    const MeshPtr island = MeshBuilder()
                               .Add(Dome(6), {.scale = {1, 0.2F, 1}, .color = Color::Hex(0xFBE3A6)})
                               .Add(Dome(4.2F), {.scale = {1, 0.6F, 1}, .color = Color::Hex(0x6FD66A)})
                               .Add(Cylinder(0.4F, 2, 6), {.at = {0, 3, 0}, .color = Color::Hex(0x9A6238)})
                               .Add(Cone(1.8F, 4.5F, 8), {.at = {0, 5.8F, 0}, .color = Color::Hex(0x2FAE66)})
                               .Build();
    // Each pair is x and z, so at.y goes to the third coordinate. The islands share one mesh.
    for (const Vector2& at : {Vector2(-30, 42), Vector2(-8, 60), Vector2(-42, 95)}) {
        AddModel("Island", {at.x, kSeaLevel, at.y}, island, Material::Lit());
    }
}

}  // namespace

Ref<SceneObject> AddModel(std::string name, Vector3 position, const MeshPtr& mesh, const MaterialPtr& material) {
    const auto object = SceneObject::Create(std::move(name));
    object->SetPosition(position);
    object->AddComponent<MeshRenderer>(mesh, material);
    return object;
}

Ref<Camera> AddView(Vector3 eye, Vector3 target) {
    AddSeaAndIslands();
    const auto sun = SceneObject::Create("Sun");
    sun->SetEulerAngles({55, 35, 0});
    sun->AddComponent<Light>();

    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Owner().SetPosition(eye);
    camera->Owner().LookAt(target);
    // Leaves out the interface's layer. A scene with a model on that layer must set the mask again
    // after this call.
    camera->cullingMask = ~LayerMask{Layers::UI};
    return camera;
}

void AddStage(int tilesAcross, int tilesDeep) {
    constexpr float kTileSize = 2;
    const Vector2 size = Vector2(tilesAcross, tilesDeep) * kTileSize;
    MeshBuilder stage;
    // A post 9 tall with its middle at -5, so it runs from -9.5, under the water, up to -0.5,
    // inside the tiles.
    stage.Add(Cylinder(2, -kSeaLevel, 16), {.at = {0, kSeaLevel / 2 - 0.5F, 0}, .color = Color::Hex(0xE9C9A0)});
    const MeshPtr tile = RoundedBox({kTileSize, 1, kTileSize}, 0.06F);
    for (int x = 0; x < tilesAcross; ++x) {
        for (int z = 0; z < tilesDeep; ++z) {
            // The middle of a tile, measured from the middle of the stage. Three tiles across are
            // 6 wide, so they lie at 1 - 3 = -2, 0 and 2.
            const Vector2 at = (Vector2(x, z) + 0.5F) * kTileSize - size / 2.0F;
            stage.Add(tile, {.at = {at.x, -0.5F, at.y}, .color = Color::Hex((x + z) % 2 == 0 ? 0xFFF4DE : 0xF5DDB4)});
        }
    }
    AddModel("Stage", kZero, stage.Build(), Material::Lit())
        ->AddComponent<BoxCollider>(Vector3(size.x, 1, size.y), Vector3(0, -0.5F, 0));
}

ButtonBoard::ButtonBoard(std::string title) : screen(Kit::AddCanvas({}, "Screen")->Owner()) {
    Kit::AddLabel(screen, "Title", {std::move(title), Anchor::Top(120), Theme::kTitleText, Theme::kGold});
    status = Kit::AddLabel(screen, "Status", {.anchor = Anchor::Top(220)});
    grid = Kit::AddGrid(screen, "Buttons", Anchor::Fill(0, 0, 0, 130), 1, {480, 130});
    grid->SetChildAlignment({0.5F, 0});
}

Ref<SceneObject> ButtonBoard::MakeRoom() const {
    // Counts the cells before the new one is added: the first control has a single column to
    // itself, and the second turns the grid to two.
    if (grid->Owner().ChildCount() > 0) grid->SetColumnCount(2);
    return grid->Owner();
}

Event<>& ButtonBoard::Add(const std::string& label, Color color) {
    return Kit::AddButton(MakeRoom(), label, {.label = label, .color = color, .textSize = Theme::kBodyText})
        .button->onClick;
}

void ButtonBoard::CoverInterface() const {
    SceneObject& cover = AddScreen({}, "Demo", ScreenOrder::kLevelEnd)->Owner();
    const auto backdrop = Kit::AddImage(cover, "Backdrop", nullptr, kWhite);
    backdrop->raycastTarget = true;
    const auto background = cover.AddComponent<CanvasBackground>();
    background->gradientEffect = backdrop->Owner().AddComponent<GradientEffect>();
    background->SetColor(Theme::kPlain, Theme::kWell);
    // Walks a copy of the list, since each SetParent takes a child away from the screen's own.
    // Anything added straight to the screen afterwards stays on the old overlay.
    for (const auto& child : std::vector(screen->Children())) child->SetParent(cover, Keep::LocalPose);
}

Ref<SceneObject> ButtonBoard::AddCell(std::string name) {
    return Kit::AddCard(MakeRoom(), std::move(name), {}).object;
}

void Reopen() {
    Scenes::Load(Scenes::ActiveIndex());
}

}  // namespace Zelmor::Scenery
