/*
 * Builds the world map's data and, for each look in the table, a theme template: an island with a
 * zigzag of level markers and a tree across from each. The constructor creates the data and links
 * every theme to its own; CreateTheme assembles the pieces. Meshes come from one authored set,
 * while colours and crown shape come from the look.
 */
#include "content/world_map/WorldMap.h"

#include <array>

#include <fmt/core.h>

#include "content/Authored.h"
#include "content/Create.h"
#include "content/kit/Basics.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/world_map/IWorldMapTheme.h"

namespace Zelmor {
namespace {

// Sets both the number of markers built and the number told to the map data, so the two agree.
constexpr int kLevelsByTheme = 8;
// Height of the land's top: the land is 5 high and centred 2.5 below this. The beach is 6 high and
// centred 4 below, so its top lies 1 lower, at 0.
constexpr float kGroundLevel = 1;
/// The current marker swells by 2 of these.
constexpr float kMarkerScale = 12;

struct MapMeshes {
    MeshPtr beach = Primitives::RoundedBox({27, 6, 65}, 3, 4);
    MeshPtr land = Primitives::RoundedBox({24, 5, 62}, 2.5F, 4);
    MeshPtr marker = Primitives::Lathe({{0, -0.7F}, {0.23F, -0.7F}, {0.23F, 0.5F}, {0.2F, 0.8F}, {0, 0.8F}}, 32, 30);
    MeshPtr link = Primitives::Box({1, 0.5F, 1.8F});
    MeshPtr trunk = Primitives::Cylinder(0.35F, 2);
    MeshPtr ballCrown = Primitives::Sphere(1.6F);
    MeshPtr coneCrown = Primitives::Cone(1.6F, 4);
    MeshPtr cactus = Primitives::Capsule(0.8F, 5, 12);
};

struct Look {
    const char* name;
    Color land;
    Color trees;
    // A pointer to member, because the table is constexpr and the meshes exist only at run time.
    // It is resolved against MapMeshes when a tree is built.
    MeshPtr MapMeshes::*crown;
    float side;  // of the first marker
};

constexpr std::array<Look, 3> kLooks{{
    {"Meadow", Color::Hex(0xA5E37A), Color::Hex(0x35B55A), &MapMeshes::ballCrown, -1},
    {"Desert", Color::Hex(0xF7B978), Color::Hex(0x4FB56B), &MapMeshes::cactus, 1},
    {"Snow", Color::Hex(0xD5E9FF), Color::Hex(0x2E9C8F), &MapMeshes::coneCrown, -1},
}};

Ref<MeshRenderer> AddPiece(Kit::Parent parent, std::string name, Vector3 position, MeshPtr mesh, Color color = kWhite) {
    return parent->CreateChild(std::move(name), position)->AddComponent<MeshRenderer>(mesh, Material::Lit(color));
}

Ref<Text> AddNumber(Kit::Parent marker) {
    const auto canvas = marker->CreateChild("Number", {0.24F, 2.5F, -0.45F});
    canvas->AddComponent<Canvas>()->renderMode = RenderMode::World;
    // Brings label units down to map units: the 190 wide label becomes about 4.2 wide.
    canvas->SetLocalScale(0.022F);
    return Kit::AddLabel(canvas, "Label", {.anchor = Anchor::Center().Sized(190, 190), .size = Theme::kHugeText});
}

Ref<ParticleSystem> AddSparkles(Kit::Parent marker) {
    auto sparkles = marker->CreateChild("Sparkles", {0.24F, 2, -0.45F})->AddComponent<ParticleSystem>();
    sparkles->loops = true;
    sparkles->rate = 30;
    sparkles->shape = {.radius = 3, .spread = 90};
    sparkles->speed = {1.5F, 3};
    sparkles->size = {0.6F, 1.2F};
    // Each particle shrinks from its full size to nothing over its life.
    sparkles->sizeOverLife = {{0, 1}, {1, 0}};
    return sparkles;
}

// Fills in the references that WorldMapLevel works with. The number's text and the link's placing
// are not set here.
void AddMarker(Kit::Parent theme, Vector3 position) {
    const MapMeshes& meshes = Authored<MapMeshes>();
    const auto object = theme->CreateChild("Marker", position);
    const auto marker = object->AddComponent<WorldMapLevel>();
    marker->cylinderRenderer = AddPiece(object, "Cylinder", kZero, meshes.marker);
    // Only the cylinder's own object is scaled, so the number, link and sparkles keep their
    // proportions. The radius of 0.23 becomes 2.76, while the height stays 1.5.
    marker->cylinderRenderer->Owner().SetLocalScale({kMarkerScale, 1, kMarkerScale});
    marker->betweenLevel = object->CreateChild("Link");
    marker->rendererBetweenObstacle = AddPiece(marker->betweenLevel, "Path", kZero, meshes.link);
    marker->textLevel = AddNumber(object);
    marker->particleCurrentLevel = AddSparkles(object);
}

void AddTree(Kit::Parent theme, const Look& look, Vector3 position, float size) {
    const MapMeshes& meshes = Authored<MapMeshes>();
    // The lift is outside the tree's own scale, so trees of both sizes stand at ground level.
    const auto tree = theme->CreateChild("Tree", position + kUp * kGroundLevel);
    tree->SetLocalScale(size);
    // The choice of mesh also decides the build: a cactus is a single piece, and any other crown
    // gets a trunk and sits higher to clear it.
    const bool hasTrunk = look.crown != &MapMeshes::cactus;
    if (hasTrunk) AddPiece(tree, "Trunk", kUp, meshes.trunk, Color::Hex(0xA9703F));
    AddPiece(tree, "Crown", kUp * (hasTrunk ? 3.2F : 1.5F), meshes.*look.crown, look.trees);
}

Ref<IWorldMapTheme> CreateTheme(const Look& look) {
    const MapMeshes& meshes = Authored<MapMeshes>();
    const auto object = SceneObject::CreateTemplate(look.name);
    AddPiece(object, "Beach", kUp * (kGroundLevel - 4), meshes.beach, Color::Hex(0xFFEDB8));
    AddPiece(object, "Land", kUp * (kGroundLevel - 2.5F), meshes.land, look.land);
    for (int index = 0; index < kLevelsByTheme; ++index) {
        // Markers alternate sides. With a first side of -1, they stand at x = -5, 5, -5 and so on.
        const float side = index % 2 == 0 ? look.side : -look.side;
        // Centres the row on the origin at 7 apart: index 0 gives -3.5 * 7 = -24.5 and index 7
        // gives 24.5, inside the land's 62.
        const float z = (static_cast<float>(index) - (kLevelsByTheme - 1) / 2.0F) * 7;
        AddMarker(object, {side * 5, 0, z});
        // The tree takes the side its marker leaves free. Indices 0, 3 and 6 get the larger size.
        AddTree(object, look, {side * -8, 0, z - 1}, index % 3 == 0 ? 1.1F : 0.85F);
    }

    auto theme = object->AddComponent<WorldMapTheme>();
    theme->matCompleted = Material::Lit(Theme::kPlain);
    theme->matCurrent = Material::Lit(Theme::kGold);
    theme->matLocked = Material::Lit(Theme::kMuted);
    theme->matGround = Material::Lit(Theme::kPaper);
    return theme;
}

}  // namespace

WorldMap::WorldMap() {
    Create(data, "WorldMap/Data").levelsByTheme = kLevelsByTheme;
    for (const Look& look : kLooks) {
        const auto themeData = Resources::Create<WorldMapThemeData>(fmt::format("WorldMap/{}", look.name));
        themeData->template_ = CreateTheme(look);
        // Theme and data refer to each other, so the template has to be in place before its back
        // reference is set.
        themeData->template_->datas = themeData;
        data->themeDatas.emplace_back(themeData);
    }
}

}  // namespace Zelmor
