/*
 * Builds the three props that carry a racer along: toboggan, pipe and conveyor. The first two go
 * through AddSlide, which lays a row of tiles along a line and gives a Slide the same line as its
 * curve, so that what is seen and what is ridden agree. The conveyor is a still bed with a
 * Treadmill above it that runs slats along a curve of its own. The meshes and templates for all
 * three come from RideArt.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/race/RaceAssets.h"
#include "content/track/Props.h"
#include "content/track/Tiles.h"
#include "curves/conveyor/Treadmill.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "framework/utilities/Layers.h"
#include "race/props/Slide.h"
#include "race/track/ObjectSplineSettings.h"

namespace Zelmor {
namespace {

constexpr float kChuteFloor = 0.25F;  // above a toboggan's curve, where its rider sits
constexpr float kPipeRadius = 0.7F;
// A racer that a ladder carries over a pipe's mouth would drop through the glass onto what the pipe goes over, so the
// mouth takes any racer that passes it in its lane, however high, as the finish line does.
constexpr Vector3 kMouthZone{0.4F, 200, 0.4F};
const Vector3 kAlongX{0, 0, 90};

MeshPtr Chute(Color color) {
    MeshBuilder chute;
    // The floor is 0.2 thick and centred at 0.15, so its top is exactly at kChuteFloor. The sides
    // reach from 0.03 to 0.47, which leaves 0.22 of wall above the floor.
    chute.Add(Primitives::Box({1, 0.2F, 1.3F}), {.at = kUp * (kChuteFloor - 0.1F), .color = color});
    for (const float side : {-0.64F, 0.64F}) {
        chute.Add(Primitives::Box({1, 0.44F, 0.14F}), {.at = {0, kChuteFloor, side}, .color = color.Shaded(0.85F)});
    }
    return chute.Build();
}

/// Draws a round piece of pipe upward into an oval.
MeshPtr RoomForRider(const MeshPtr& round) {
    constexpr float kStretch = 1.6F;
    // Stretching about the centre would also push the bottom down, so the shift makes up for it. A
    // radius of 0.7 becomes 1.12, and raising that by 0.42 gives an oval from -0.7 to 1.54: the
    // bottom stays where it was and all the new room is overhead.
    return MeshBuilder().Add(round, {.at = kUp * kPipeRadius * (kStretch - 1), .scale = {1, kStretch, 1}}).Build();
}

MeshPtr PipeSection(Color color) {
    // A lathed shape stands along y. The quarter turn lays it along x, the direction in which
    // tiles are strung and stretched.
    const MeshPtr tube = Primitives::Lathe({{kPipeRadius, -0.5F}, {kPipeRadius, 0.5F}}, 12);
    return RoomForRider(MeshBuilder().Add(tube, {.turn = kAlongX, .color = color}).Build());
}

MeshPtr PipeMouth() {
    const MeshPtr ring = Primitives::Torus(kPipeRadius - 0.04F, 0.09F);
    return RoomForRider(MeshBuilder().Add(ring, {.turn = {90, 0, 0}, .color = Color::Hex(0x14B37A)}).Build());
}

MaterialPtr Glass() {
    MaterialPtr glass = Material::Lit(Color::Hex(0x6FF0C0, 0.36F), 0.8F);
    glass->blend = Blend::Transparent;
    glass->isDoubleSided = true;
    return glass;
}

Ref<SceneObject> CreateSlat(Color color) {
    const auto slat = SceneObject::CreateTemplate("Slat");
    AddModel(*slat, "Model", MeshBuilder().Add(Primitives::Box({0.42F, 0.1F, 1.2F}), {.color = color}).Build());
    return slat;
}

struct RideArt {
    std::vector<Ref<SceneObject>> chute{
        CreateTileTemplate(Chute(kWhite), Authored<RaceMaterials>().obstacle),
        CreateTileTemplate(Chute(kWhite.Shaded(0.9F)), Authored<RaceMaterials>().obstacle)};
    MaterialPtr glass = Glass();
    std::vector<Ref<SceneObject>> pipe{CreateTileTemplate(PipeSection(kWhite), glass),
                                       CreateTileTemplate(PipeSection(kWhite.Shaded(0.85F)), glass)};
    MeshPtr pipeMouth = PipeMouth();
    Ref<SceneObject> darkSlat = CreateSlat(Color::Hex(0x59607F));
    Ref<SceneObject> brightSlat = CreateSlat(Color::Hex(0xFFD21F));
    MeshPtr beltBed = MeshBuilder().Add(Primitives::Box({1.36F, 0.05F, 1}), {.color = Color::Hex(0x33364D)}).Build();
};

/// Each racer gets its own, in its lane.
Ref<Slide> AddSlide(const PropSite& site, std::string name, const std::vector<SplineNode>& line, const TileRow& row) {
    // AddTiles puts its tiler on a child of the named object. The lane setting belongs on that
    // child, while the Slide and its curve go on the parent.
    SceneObject& tiles = AddTiles(site.portion, std::move(name), line, row)->Owner();
    tiles.AddComponent<ObjectSplineSettings>()->moveOnPlayerLane = true;
    const auto slide = tiles.Parent()->AddComponent<Slide>();
    slide->bezierCurve = AddCurve(slide->Owner(), line);
    slide->bezierCurve->extractCurveAtStart = true;  // rather than when the first racer gets on
    return slide;
}

}  // namespace

void AddToboggan(const PropSite& site) {
    const auto slide = AddSlide(
        site, "Toboggan", site.course.Nodes(site.Extent(), 0.02F - kChuteFloor),
        {.templates = Authored<RideArt>().chute, .layer = Layers::Slide, .tileLength = 1.5F, .castsShadows = false});
    slide->forceCoef.y = site.Size("jump");
}

void AddPipe(const PropSite& site) {
    const RideArt& art = Authored<RideArt>();
    // Lifting the line by the radius rests the bottom of the oval on the course where the pipe
    // begins.
    const std::vector<SplineNode> line = site.course.Nodes(site.Extent(), kPipeRadius, site.Size("height"));
    const auto slide = AddSlide(site, "Pipe", line,
                                {.templates = art.pipe, .layer = Layers::Slide, .tileLength = 1.5F, .isSolid = false});
    slide->slideType = SLIDE_TYPE::PIPE;
    AddModel(slide->Owner(), "Exit", art.pipeMouth, line.back().position);

    const auto mouth = AddModel(slide->Owner(), "Mouth", art.pipeMouth, line.front().position);
    // The mouth object sits 0.7 above the course, so the centre is lowered by as much: at 99.3 the
    // zone starts level with the course and not with the middle of the ring.
    AddZone(*mouth, kMouthZone)->SetCenter(kUp * (kMouthZone.y / 2 - kPipeRadius));
    // Must follow AddZone, which puts the object on the Bonus layer.
    mouth->SetLayer(Layers::Slide);
}

void AddConveyor(const PropSite& site) {
    const RideArt& art = Authored<RideArt>();
    const float length = site.Extent().Length();
    const auto place = site.AddInLane("Conveyor", site.At());
    // The bed is one unit long and is scaled about its middle, hence the shift by half: for a
    // length of 6 it is centred at z = 3 and covers 0 to 6.
    AddModel(*place, "Bed", art.beltBed, kForward * length / 2.0F)->SetLocalScale({1, 1, length});

    const auto belt = place->CreateChild("Belt")->AddComponent<Treadmill>();
    // The curve is in the belt's own axes, so it runs from 0.25 to the far end whatever the
    // conveyor's place on the course.
    belt->bezierCurve = AddCurve(belt->Owner(), Course{.length = length}.Nodes({0.25F, length}));
    belt->meshTemplate = {art.darkSlat, art.darkSlat, art.darkSlat, art.brightSlat};
    belt->rotation = {0, 90, 0};
    belt->spawnDist = 0.08F;
    belt->doStretch = true;
    belt->doAnimation = true;
    belt->AnimationSpeed = site.data["speed"].Float();
    belt->scaleAtStartEnd = {0.2F, 0.6F, 1};
    Listen(belt->Owner(), Authored<FlowChannels>().fixedUpdate).Add(belt, &Treadmill::DoUpdate);
}

}  // namespace Zelmor
