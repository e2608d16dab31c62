/*
 * Makes the track's deck, walls, pillars and brickwork out of tiles strung along splines. AddTiles
 * is the base: it creates the spline, works out how many tiles fit and sets up the tiler.
 * AddTrimming uses it to lay a single larger model at one place on the course, and AddGround and
 * AddWall combine the two. A tile has its length along x, and those for the deck and walls are one
 * unit long, so that a scale is also a length. TileArt keeps the templates, and the brickwork it
 * gathers as walls ask for it.
 */
#include "content/track/Tiles.h"

#include <map>

#include "content/Authored.h"
#include "content/race/RaceAssets.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "framework/utilities/Layers.h"

namespace Zelmor {
namespace {

constexpr float kDeckThickness = 0.7F;
constexpr float kModelledWidth = 3;
constexpr float kPillarSpacing = 12;
constexpr float kPillarHeight = 45;
// A tile bends only where it has vertices, so tiles for curved portions are cut into slices.
constexpr int kBentSlices = 3;
/// A tile must end before its line does; stretching then takes up the slack.
constexpr float kSlack = 0.999F;

constexpr Color kDarkTile{0.93F, 0.9F, 0.88F, 1};
constexpr std::array kBrickShades{1.0F, 0.9F, 0.96F, 0.86F, 0.93F};

/// Its top is at y = 0.
MeshPtr Slab(float thickness, Color color, int slices = 1) {
    return MeshBuilder()
        .Add(Primitives::Box({1, thickness, 1}, slices), {.at = -kUp * thickness / 2.0F, .color = color})
        .Build();
}

std::vector<Ref<SceneObject>> GroundTiles(int slices) {
    const auto& materials = Authored<RaceMaterials>();
    return {CreateTileTemplate(Slab(kDeckThickness, kWhite, slices), materials.ground1),
            CreateTileTemplate(Slab(kDeckThickness, kDarkTile, slices), materials.ground2)};
}

MeshPtr Rails() {
    const MeshPtr rail = Primitives::Box({1, 0.4F, 0.055F}, 2);
    // The rails reach from -0.3 to 0.1, which grips the edge of the deck and rises slightly above
    // it.
    return MeshBuilder().Add(rail, {.at = {0, -0.1F, 0.49F}}).Add(rail, {.at = {0, -0.1F, -0.49F}}).Build();
}

MeshPtr Pillar() {
    const MeshPtr shaft = MeshBuilder()
                              .Add(Primitives::Cylinder(0.62F, kPillarHeight, 10))
                              .ShadeByHeight(Color::Hex(0x8FA6CC), kWhite)
                              .Build();
    return MeshBuilder()
        .Add(Primitives::Box({2.3F, 0.6F, 1.7F}), {.at = {0, -0.8F, 0}})
        .Add(Primitives::TaperedCylinder(0.62F, 0.85F, 0.7F, 10), {.at = {0, -1.45F, 0}})
        .Add(shaft, {.at = {0, -1.8F - kPillarHeight / 2, 0}})
        .Build();
}

/// Courses of bricks that stand a little proud of a wall of this height and depth.
MeshPtr Brickwork(float height, float depth) {
    constexpr float kJoint = 0.06F;
    constexpr float kHalfWidth = kModelledWidth / 2 + 0.03F;
    // Rows are about half a unit high, and a very low wall still gets one.
    const int rows = std::max(RoundToInt(height * 2), 1);
    // Leaves half a joint free at the top. A wall 1.5 high has 3 rows of 0.49, and the last one
    // ends at 1.47.
    const float rowHeight = (height - kJoint / 2) / static_cast<float>(rows);
    MeshBuilder bricks;
    std::size_t laid = 0;
    for (int row = 0; row < rows; ++row) {
        // Odd rows have a half brick at each end, so that joints do not line up from row to row.
        const std::vector<float> joints = row % 2 == 0 ? std::vector{-kHalfWidth, -0.5F, 0.5F, kHalfWidth}
                                                       : std::vector{-kHalfWidth, -1.0F, 0.0F, 1.0F, kHalfWidth};
        for (int brick = 0; brick + 1 < Count(joints); ++brick) {
            // Each brick gives up the joint on its left, except the first, which keeps the wall's
            // end flush.
            const float left = joints[brick] + (brick == 0 ? 0 : kJoint);
            const float right = joints[brick + 1];
            bricks.Add(
                Primitives::Box({right - left, rowHeight - kJoint, depth + 2 * kJoint}),
                {.at = {(left + right) / 2, (static_cast<float>(row) + 0.5F) * rowHeight + kJoint / 2, depth / 2},
                 .color = kWhite.Shaded(kBrickShades[laid++ % kBrickShades.size()])});
        }
    }
    return bricks.Build();
}

Ref<TileColliderContainer> CreateColliderTemplate() {
    const auto container = SceneObject::CreateTemplate("Tile Collider")->AddComponent<TileColliderContainer>();
    container->meshCollider = container->Owner().AddComponent<MeshCollider>();
    return container;
}

struct TileArt {
    Ref<TileColliderContainer> collider = CreateColliderTemplate();
    std::vector<Ref<SceneObject>> straightGround = GroundTiles(1);
    std::vector<Ref<SceneObject>> bentGround = GroundTiles(kBentSlices);
    Ref<SceneObject> wall = CreateTileTemplate(Slab(1, kWhite), Authored<RaceMaterials>().ground1);
    Ref<SceneObject> rails = CreateTileTemplate(Rails(), Authored<RaceMaterials>().rail);
    Ref<SceneObject> pillar = CreateTileTemplate(Pillar(), Authored<RaceMaterials>().wall1);
    // Filled by AddWall, so that walls of equal height and depth share a template.
    std::map<std::pair<float, float>, Ref<SceneObject>> brickwork;  // by height and depth
};

}  // namespace

Ref<SceneObject> CreateTileTemplate(const MeshPtr& mesh, const MaterialPtr& material) {
    const auto tile = SceneObject::CreateTemplate("Tile");
    tile->AddComponent<MeshRenderer>(mesh, material);
    return tile;
}

Ref<MeshAlongSplineV2> AddTiles(SceneObject& parent, std::string name, const std::vector<SplineNode>& line,
                                const TileRow& row) {
    const auto object = parent.CreateChild(std::move(name))->CreateChild("Tiles");
    const float length = object->AddComponent<Spline>(line)->Length();
    const auto kinds = static_cast<float>(row.templates.size());
    const float count = kinds * std::max(std::round(length / row.tileLength / kinds), 1.0F);

    const auto tiler = object->AddComponent<MeshAlongSplineV2>();
    tiler->meshTemplate = row.templates;
    tiler->scale.x = length / count * kSlack;
    tiler->stretchMeshes = true;
    tiler->layerForColliders = {row.layer};
    tiler->castShadows = row.castsShadows;
    if (row.isSolid) tiler->meshColliderTemplate = Authored<TileArt>().collider;
    return tiler;
}

Ref<SceneObject> AddTrimming(SceneObject& parent, const Course& course, float at, const Ref<SceneObject>& model) {
    const Bounds& bounds = model->GetComponent<MeshRenderer>()->mesh->LocalBounds();
    // The model's depth along z is the stretch of course it takes up, and the line is made just
    // that long, so exactly one tile goes on it.
    const Span span{bounds.min.z, bounds.max.z};
    const auto tiler =
        AddTiles(parent, "Trimming", Course{.length = span.Length()}.Nodes(span),
                 {.templates = {model}, .layer = Layers::Wall, .tileLength = span.Length(), .isSolid = false});
    tiler->rotation = {0, 90, 0};
    // Replaces the scale from AddTiles, which suits tiles one unit long, whereas this model is
    // already as long as its line. A third of its modelled width brings it to the deck's width of
    // 1.
    tiler->scale = {kSlack, 1, 1 / kModelledWidth};

    const auto holder = tiler->Owner().Parent();
    holder->SetLocalPosition(course.PointAt(at));
    holder->SetLocalRotation(course.HeadingAt(at));
    return holder;
}

void AddGround(SceneObject& portion, const Course& course, Span span) {
    const TileArt& art = Authored<TileArt>();
    AddTiles(portion, "Ground", course.Nodes(span),
             {.templates = course.IsStraight() ? art.straightGround : art.bentGround,
              .layer = Layers::Ground,
              .castsShadows = false});
    // Each pillar stands in the middle of an equal share of the span. A span of 24 gets two, at 6
    // and 18 from its start; one of 5 rounds to none and is given one in its middle.
    const float pillars = std::max(std::round(span.Length() / kPillarSpacing), 1.0F);
    for (int index = 0; index < ToInt(pillars); ++index) {
        const float at = span.from + span.Length() * (static_cast<float>(index) + 0.5F) / pillars;
        AddTrimming(portion, course, at, art.pillar)
            ->GetComponentInChildren<MeshAlongSplineV2>(Search::IncludeInactive)
            ->castShadows = false;
    }
}

void AddWall(SceneObject& portion, const Course& course, Span span, float height) {
    TileArt& art = Authored<TileArt>();
    // The line runs along the top, where the rails go, and the tiles hang from it.
    AddTiles(portion, "Wall", course.Nodes(span, height), {.templates = {art.wall, art.wall}, .layer = Layers::Wall})
        ->scale.y = height;

    // Looking up a new size inserts an empty entry, which the next line fills through this
    // reference. Unlike the wall's tiles, the bricks are modelled upward from the course.
    Ref<SceneObject>& bricks = art.brickwork[{height, span.Length()}];
    if (!bricks) bricks = CreateTileTemplate(Brickwork(height, span.Length()), Authored<RaceMaterials>().rail);
    AddTrimming(portion, course, span.from, bricks);
}

Ref<SceneObject> RailTemplate() {
    return Authored<TileArt>().rails;
}

}  // namespace Zelmor
