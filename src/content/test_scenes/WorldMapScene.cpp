/*
 * Shows the world map over a sea and lets its play button go round in a loop. Journey holds the
 * level number outside the scene; BuildWorldMapScene hands that number to the map and names the
 * active scene as the one to play. A press raises the number, and the map built on the next visit
 * reads it.
 */
#include "content/test_scenes/WorldMapScene.h"

#include "content/Authored.h"
#include "content/Content.h"
#include "content/Create.h"
#include "content/framework/BootObjects.h"
#include "content/kit/Buttons.h"
#include "content/world_map/WorldMap.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "framework/world_map/IWorldLevelManager.h"

namespace Zelmor {
namespace {

/// What lasts from one visit to the next.
struct Journey {
    // Runs once, so the start level, or 4 without one, applies only to the first visit.
    Journey() {
        Create(level, "WorldMap/Level", Content::Options().startLevel.value_or(4));
        AddFadeManager({});
    }

    Ref<GlobalInt> level;
};

void AddSeaView() {
    RenderSettings::Get().hasFog = false;
    RenderSettings::Get().shadowDistance = 160;
    const auto eye = SceneObject::Create("Camera");
    eye->SetPosition({0, 100, -62});
    // The point looked at is about 115 units away, within the shadow distance of 160.
    eye->LookAt({0, 0, -5.5F});
    eye->AddComponent<Camera>()->fieldOfView = 38;
    const auto sea = SceneObject::Create("Sea");
    sea->SetPosition(-kUp);
    sea->AddComponent<MeshRenderer>(Primitives::Plane({400, 400}),
                                    Material::Sea(Color::Hex(0x2FB4F0), Color::Hex(0x4FC8F7)));
    SceneObject::Create("Sun")->AddComponent<Light>()->Owner().SetEulerAngles({55, 30, 0});
}

}  // namespace

void BuildWorldMapScene() {
    AddSeaView();
    const auto object = SceneObject::Create("World Map");
    const auto map = object->AddComponent<WorldLevelManager>();
    map->worldMapData = Authored<WorldMap>().data;
    map->currentLevel = Authored<Journey>().level;
    map->sceneToPlay = Scenes::ActiveIndex();
    // The curve dips to -0.15 at 0.06, reaches 1 at 0.2 and stays there.
    map->animCurveClickPlay = {{0, 0}, {0.06F, -0.15F}, {0.2F, 1}, {1, 1}};

    const Ref<SceneObject> screen = Kit::AddCanvas({}, "Level Selection")->Owner();
    screen->AddComponent<CanvasLevelSelection>();
    Kit::AddBanner(screen, "Title", "WORLD MAP", Anchor::At(0.5F, 0.92F));
    map->buttonPlay = Kit::AddNode(screen, "Play Holder", Anchor::At(0.5F, 0.1F).Sized(560, 160));
    Event<>& play = Kit::AddButton(map->buttonPlay, "Play", {"PLAY", Anchor::Fill(), Theme::kGo}).button->onClick;
    play.Add([map] {
        // Raised before the map handles the click, and only while the map is enabled, so presses
        // on a disabled map skip no level.
        if (map->IsEnabled()) ++map->currentLevel->value;
        map->OnClickedButtonPlay();
    });
}

}  // namespace Zelmor
