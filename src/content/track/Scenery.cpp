/*
 * Builds the sea and, for each decor variant, a BackgroundManager with its backgrounds and skies,
 * all read from the scenery data. A background is a template on which Scatter drops models over a
 * grid around the track, and Dress gives each piece its meshes. Pieces that could reach the
 * track's height are listed in the TrackClearing on the same object. One random stream per variant
 * runs through its backgrounds and then its skies, so an added or dropped draw changes everything
 * placed after it.
 */
#include "content/track/Scenery.h"

#include "content/Authored.h"
#include "content/framework/SharedValues.h"
#include "content/race/RaceAssets.h"
#include "content/track/SceneryModels.h"
#include "engine/core/Random.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/storage/DataFile.h"
#include "race/scenery/Background.h"
#include "race/scenery/BackgroundManager.h"
#include "race/scenery/StylizedWaterCameraFix.h"
#include "race/scenery/TrackClearing.h"

namespace Zelmor {
namespace {

constexpr float kSeaLevel = -15;
constexpr float kSeaSize = 420;       // its edge lies beyond the fog
constexpr float kSceneryReach = 250;  // from the middle of the track
constexpr float kLowestDeck = -6;     // what stays below it may stand under the track

MaterialPtr Mist() {
    MaterialPtr mist = Material::Lit();
    mist->emission = kWhite.Shaded(0.2F);
    return mist;
}

struct SceneryArt {
    std::map<std::string, SceneryModel> models = CreateSceneryModels();
    MaterialPtr paint = Material::Lit();
    MaterialPtr tint = Material::Lit(Color::Hex(0x6FDDB0));
    MaterialPtr mist = Mist();
    MeshPtr sea = Primitives::Plane({kSeaSize, kSeaSize}, 6);
};

Ref<MeshRenderer> AddShadowless(SceneObject& object, const MeshPtr& mesh, const MaterialPtr& material) {
    const auto renderer = object.AddComponent<MeshRenderer>(mesh, material);
    renderer->castShadows = renderer->receiveShadows = false;
    return renderer;
}

/// Returns how high it reaches.
float Dress(SceneObject& piece, const DataNode& modelName) {
    const SceneryArt& art = Authored<SceneryArt>();
    const auto found = art.models.find(modelName.String());
    if (found == art.models.end()) modelName.Fail("the name of a scenery model");
    const SceneryModel& model = found->second;
    Bounds bounds;
    for (const auto& [mesh, material] :
         {std::pair{model.painted, art.paint}, {model.tinted, art.tint}, {model.misty, art.mist}}) {
        if (mesh) bounds.Include(AddShadowless(piece, mesh, material)->WorldBounds());
    }
    return bounds.max.y;
}

/// Puts one of the layer's models somewhere in each cell of a grid.
void Scatter(TrackClearing& clearing, const DataNode& layer, RandomStream& random) {
    const std::vector<DataNode> models = layer["models"].Items();
    if (models.empty()) layer["models"].Fail("at least one model");
    const float spacing = layer["spacing"].Float();
    // Keeps zero out of the division below and limits the grid to 50 by 50 cells, since the area
    // is 500 across.
    if (spacing < 10) layer["spacing"].Fail("a spacing of 10 or more");
    const Vector2 height = layer.Has("height") ? layer["height"].Vector2() : Vector2(0);
    const Vector2 scale = layer["scale"].Vector2();

    // Rounded up so that the grid covers the whole reach: a spacing of 40 gives 12.5, hence 13
    // cells a side, from -250 to 270.
    const int cells = CeilToInt(2 * kSceneryReach / spacing);
    for (int cell = 0; cell < cells * cells; ++cell) {
        // Staying out of the outer fifth of its cell keeps a piece at least 0.4 of the spacing
        // from its neighbours, or 16 at a spacing of 40.
        const Vector2 within{random.Float(0.2F, 0.8F), random.Float(0.2F, 0.8F)};
        const Vector2 place = (Vector2(cell % cells, cell / cells) + within) * spacing - kSceneryReach;
        // The grid is square but the scenery is round, so places in the corners and past the rim
        // are dropped.
        if (glm::length(place) > kSceneryReach) continue;
        const auto piece =
            clearing.Owner().CreateChild("Scenery", {place.x, kSeaLevel + random.Float(height.x, height.y), place.y});
        piece->SetLocalEulerAngles(kUp * random.Float(0, 360));
        piece->SetLocalScale(random.Float(scale.x, scale.y));
        // An islet at scale 1 on the sea tops out at 4.46 above it, or -10.54, and may stay under
        // the track. A lighthouse reaches 17.35 above the sea, or 2.35, and is listed.
        if (Dress(*piece, models[random.Int(0, Count(models))]) > kLowestDeck) clearing.tallPieces.push_back(piece);
    }
}

Ref<Background> CreateBackground(const DataNode& layers, RandomStream& random) {
    const auto background = SceneObject::CreateTemplate("Background")->AddComponent<Background>();
    // These are the very materials that Dress puts on the pieces, so changing their colour
    // recolours the misty and tinted parts together.
    background->fogMaterialToChange = Authored<SceneryArt>().mist;
    background->objectMaterialsToChange = {Authored<SceneryArt>().tint};
    const auto clearing = background->Owner().AddComponent<TrackClearing>();
    for (const DataNode& layer : layers.Items()) Scatter(*clearing, layer, random);
    return background;
}

/// Two ranges of hills along the horizon, the farther one paler.
TexturePtr PaintHills(Color color, float phase) {
    constexpr int kWidth = 1024;
    constexpr int kHorizon = kWidth / 4;
    // Must exceed the tallest crest, since rows above it are not painted. The far range peaks at
    // 18 + 5 + 3 = 26 and the near one at 17.
    constexpr int kHighest = 28;  // pixels
    Bitmap picture({kWidth, 2 * kHorizon}, color.WithAlpha(0));
    for (int x = 0; x < kWidth; ++x) {
        // One turn spans the picture and the waves below have whole numbers of cycles, so the left
        // and right edges meet without a seam whatever the phase.
        const float angle = 2 * kPi * static_cast<float>(x) / kWidth + phase;
        const float far = 18 + 5 * std::sin(17 * angle) + 3 * std::sin(41 * angle);
        const float near = 11 + 4 * std::sin(23 * angle + 1) + 2 * std::sin(53 * angle);
        for (int y = 0; y < kHighest; ++y) {
            const auto row = static_cast<float>(y);
            // Clamping the distance below the crest softens the edge over one pixel: with a crest
            // at 18.3, row 18 gets 0.3 of the far range's opacity. Where both ranges overlap the
            // opacities add up to 0.8.
            picture.Set(x, kHorizon + y, color.WithAlpha(0.35F * Clamp01(far - row) + 0.45F * Clamp01(near - row)));
        }
    }
    return Texture::Create(picture, {.repeats = true});
}

MaterialPtr CreateSky(const DataNode& data, RandomStream& random) {
    MaterialPtr sky = Material::Sky(data["low"].Color(), data["high"].Color());
    // The phase is drawn only for a sky with hills, so adding hills to one sky shifts the hills of
    // those after it.
    if (data.Has("hills")) sky->texture = PaintHills(data["hills"].Color(), random.Float(0, kPi));
    return sky;
}

Ref<BackgroundManager> CreateManager(const std::string& variant, const DataNode& data) {
    // The seed makes a variant's scenery repeatable, and each variant has its own, so editing one
    // leaves the others as they were.
    RandomStream random(data["seed"].Int());
    const auto manager = Resources::Create<BackgroundManager>("Race/Backgrounds/" + variant);
    manager->bonusLevel = Authored<SharedValues>().bonusLevels;
    manager->bonusTotalSteps = Authored<SharedValues>().totalStepsToBonus;
    manager->deleteOcean = !data["hasSea"].Bool();
    for (const DataNode& layers : data["backgrounds"].Items())
        manager->backgrounds.push_back(CreateBackground(layers, random));
    for (const DataNode& sky : data["skies"].Items()) manager->skyboxes.push_back(CreateSky(sky, random));
    return manager;
}

}  // namespace

void AddSea(SceneObject& level) {
    const auto sea = level.CreateChild("Sea", kUp * kSeaLevel);
    AddShadowless(*sea, Authored<SceneryArt>().sea, Authored<RaceMaterials>().ocean);
    sea->AddComponent<StylizedWaterCameraFix>();
}

std::vector<Ref<BackgroundManager>> CreateBackgroundManagers() {
    const DataNode file = DataFile::Load("track/scenery.json");
    std::vector<Ref<BackgroundManager>> managers;
    // Each name is both the key in the file and the last part of the resource path, so the two
    // must match.
    for (const char* variant : {"DECOR", "DECOR_2", "SKYBOX"})
        managers.push_back(CreateManager(variant, file[variant]));
    return managers;
}

}  // namespace Zelmor
