/*
 * Dresses the start and finish portions: a painted start line, and a gate, tape, confetti and the
 * templates for the score stairs. AddFinish lays ground as far as kStairsFrom, sets the gate and
 * tape at kLineAt, and then lets AddLevelEnd wire a LevelEnd and a FinishingLine at that same
 * distance. The stairs are handed over as two templates, one plain and one carrying a chest, with
 * a parent that starts where the ground ends. The portion must already have its curve, because
 * AddLevelEnd reads that curve's first and last nodes.
 */
#include "content/track/Finish.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Basics.h"
#include "content/race/RaceAssets.h"
#include "content/track/Props.h"
#include "content/track/Tiles.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/ParticleSystem.h"
#include "framework/utilities/Layers.h"
#include "race/finish/ChestAnimation.h"
#include "race/finish/EndScoreCube.h"
#include "race/finish/FinishingLine.h"
#include "race/finish/LevelEnd.h"
#include "race/props/HideObjectOnContact.h"
#include "race/track/Portion.h"

namespace Zelmor {
namespace {

constexpr float kLineAt = 4;
constexpr float kStairsFrom = 8;
constexpr float kChestPerStair = 0.4F;  // the stair template is a unit cube
constexpr float kLimitBeyondTopStair = 10;
constexpr Course kCourse{.length = kStairsFrom};
// Wide and high enough to catch a racer in whichever lane, or one in the air.
const Vector3 kAcrossAllLanes{40, 200, 0.2F};

constexpr Color kChequerInk = Color::Hex(0x33304F);
constexpr Color kGold = Color::Hex(0xFFC21F);
constexpr std::array kRainbow{Color::Hex(0x3FC5FF), Color::Hex(0x35DDA0), Color::Hex(0xA6E22E), Color::Hex(0xFFD633),
                              Color::Hex(0xFF9A2E), Color::Hex(0xFF5F7E), Color::Hex(0xD86BFF), Color::Hex(0x7C83FF)};

/// Upright, centred on the origin.
MeshPtr Chequers(int columns, int rows, float side) {
    const MeshPtr square = Primitives::Box({side, side, 0.03F});
    MeshBuilder board;
    for (int index = 0; index < columns * rows; ++index) {
        const glm::ivec2 cell{index % columns, index / columns};
        // Takes off half the last index to centre the board: 8 columns run from -3.5 to 3.5, which
        // at a side of 0.35 is -1.225 to 1.225.
        const Vector2 place = (Vector2(cell) - Vector2(columns - 1, rows - 1) / 2.0F) * side;
        board.Add(square, {.at = Vector3(place, 0), .color = (cell.x + cell.y) % 2 == 0 ? kWhite : kChequerInk});
    }
    return board.Build();
}

// The chequers are laid flat as the line itself, between posts at 1.75 to either side. A flag is
// 1.32 wide and centred 0.74 out from its post, so its inner edge just meets the pole.
MeshPtr FinishGate() {
    constexpr float kPost = 1.75F;
    return MeshBuilder()
        .Add(Chequers(8, 4, 0.35F), {.turn = {90, 0, 0}})
        .AddPair(Primitives::RoundedBox({0.5F, 0.9F, 0.5F}, 0.08F), {.at = {kPost, -0.2F, 0}, .color = kChequerInk})
        .AddPair(Primitives::Cylinder(0.09F, 4.4F, 8), {.at = {kPost, 2.2F, 0}})
        .AddPair(Primitives::Sphere(0.2F, 8), {.at = {kPost, 4.5F, 0}, .color = kGold})
        .AddPair(Chequers(4, 3, 0.33F), {.at = {kPost + 0.74F, 3.75F, 0}})
        .Build();
}

/// A column that reaches down into the sea, under a paler tread.
MeshPtr StairColumn() {
    constexpr float kDepth = 40;
    // The column's top ends at 0.45 and the tread's at about 0.5, level with the top of a unit
    // cube centred on the origin.
    return MeshBuilder()
        .Add(Primitives::Box({0.98F, kDepth, 0.98F}), {.at = kUp * (0.45F - kDepth / 2), .color = kWhite.Shaded(0.88F)})
        .Add(Primitives::RoundedBox({1.03F, 0.1F, 1.03F}, 0.025F), {.at = kUp * 0.452F})
        .Build();
}

// Members are initialised in the order they are declared, so the paint has to stay above the gate,
// which uses it.
struct FinishArt {
    MaterialPtr paint = Material::Lit();
    Ref<SceneObject> startLine =
        CreateTileTemplate(Primitives::Box({2.8F, 0.03F, 0.3F}), Authored<RaceMaterials>().rail);
    Ref<SceneObject> gate = CreateTileTemplate(FinishGate(), paint);
    Ref<SceneObject> tape =
        CreateTileTemplate(MeshBuilder().Add(Primitives::Box({3.5F, 0.24F, 0.06F}), {.at = kUp * 1.2F}).Build(),
                           Material::Lit(Color::Hex(0xFF4F5E)));
    MeshPtr stair = StairColumn();
};

Ref<Text> AddStairLabel(SceneObject& stair, Vector3 position, float pitch) {
    constexpr float kCanvasUnits = 300;  // across a stair
    const auto board = Kit::AddNode(stair, "Label", Anchor::Center().Sized(kCanvasUnits));
    board->AddComponent<Canvas>()->renderMode = RenderMode::World;
    board->SetLayer(Layers::Default);
    board->SetLocalPosition(position);
    board->SetLocalEulerAngles({pitch, 0, 0});
    // Shrinks 300 canvas units back to one unit of the stair, so positions are given in stair
    // units while text sizes are in canvas units.
    board->SetLocalScale(1 / kCanvasUnits);
    // Wider than the board: a stair is wider than it is high, and a number of three digits still reads from afar.
    return Kit::AddLabel(board, "Coins", {.anchor = Anchor::Center().Sized(400, 190), .size = 150});
}

// Returns the component on the tread, not the stair itself. The stair's root is the tread's
// parent, which is why callers go through Owner().Parent().
Ref<EndScoreCube> CreateStair() {
    const auto object = SceneObject::CreateTemplate("Stair");
    object->SetLayer(Layers::Wall);
    // Three high and centred one below the origin, so it spans -2.5 to 0.5 and its top is level
    // with the tread.
    object->AddComponent<BoxCollider>(Vector3(1, 3, 1), -kUp);

    const auto stair = object->CreateChild("Tread", kUp * 0.5F)->AddComponent<EndScoreCube>();
    stair->triggerCollider = AddZone(stair->Owner(), {1, 0.03F, 0.9F});
    // No material yet; the rainbow materials go to LevelEnd in AddLevelEnd.
    stair->renderers = {object->AddComponent<MeshRenderer>(Authored<FinishArt>().stair, nullptr)};
    // One label faces front, just clear of the column's face at -0.49. The other lies on the tread
    // at 0.51, slightly above its surface at 0.502, so the two don't flicker.
    stair->scoreTexts = {AddStairLabel(*object, {0, 0.08F, -0.5F}, 0), AddStairLabel(*object, {0, 0.51F, -0.16F}, 90)};
    return stair;
}

Ref<SceneObject> CreateChestStair() {
    const auto stair = CreateStair();
    const auto stand = stair->Owner().Parent()->CreateChild("Chest Stand", {0, 0.5F, 0.28F});
    stand->SetLayer(Layers::Default);
    // The chest is about 1.78 wide, so at 0.4 it takes up 0.71 of the stair's width.
    stand->SetLocalScale(kChestPerStair);
    stair->chestAnimation = AddChest(*stand);
    // The stand's parent is the stair's root, the same object that AddLevelEnd takes from the
    // plain stair.
    return stand->Parent();
}

Ref<SceneObject> AddConfetti(SceneObject& parent) {
    const auto cannons = parent.CreateChild("Confetti");
    const MaterialPtr paper = Material::Unlit();
    for (const float side : {-1.0F, 1.0F}) {
        const auto burst = cannons->CreateChild("Cannon", {side * 1.8F, 1, 0})->AddComponent<ParticleSystem>();
        burst->material = paper;
        burst->bursts = {{0, 45}, {0.3F, 30}};
        // Both cannons lean slightly inward, against their own side, and forward along the track.
        burst->shape = {.direction = Normalized({-side * 0.15F, 1, 0.25F}), .spread = 24};
        burst->lifetime = {1.6F, 2.6F};
        burst->speed = {9, 19};
        burst->size = {0.14F, 0.24F};
        burst->spin = {-400, 400};
        burst->palette = {kRainbow.begin(), kRainbow.end()};
        burst->gravity = -kUp * 6.0F;
        burst->drag = 1.8F;
        // Paper keeps its full size until 80% of its life, then shrinks away.
        burst->sizeOverLife = {{0.8F, 1}, {1, 0}};
    }
    return cannons;
}

Ref<SceneObject> AddLimit(SceneObject& parent) {
    const auto limit = parent.CreateChild("Level Limit", kForward * 100.0F);
    limit->SetLayer(Layers::Wall);
    // The collider is one deep and centred at -9.5, so its near face lies 10 behind this object.
    // Whatever places the object has to allow for that distance.
    const float flushWithTopStair = 0.5F - kLimitBeyondTopStair;
    limit->AddComponent<BoxCollider>(Vector3(kAcrossAllLanes.x, kAcrossAllLanes.y, 1), kForward * flushWithTopStair);
    return limit;
}

void AddLevelEnd(Portion& portion) {
    const auto object = portion.Owner().CreateChild("Level End", kForward * kLineAt);
    const auto end = object->AddComponent<LevelEnd>();
    end->scoreCubeTemplate = CreateStair()->Owner().Parent();
    end->scoreCubeChestTemplate = CreateChestStair();
    // Measured from the Level End object at 4, so the stairs begin at 8 along the portion.
    end->scoreCubesParent = object->CreateChild("Stairs", kForward * (kStairsFrom - kLineAt));
    // The finish course is straight, so its curve has just two nodes, at its start and its end.
    // These calls rely on the nodes being the curve's only children.
    end->startBezierNode = portion.bezierPath->Owner().Children().front();
    end->endBezierNode = portion.bezierPath->Owner().Children().back();
    end->levelLimit = AddLimit(*object);
    for (const Color color : kRainbow) end->cubesMaterials.push_back(Material::Lit(color));
    end->confettis = AddConfetti(*object);
    end->triggerSpeedUpIncrease = AddZone(*object, kAcrossAllLanes);
    end->progressionPlayerPourcent = Authored<SharedValues>().playerProgress;
    Listen(object, Authored<FlowChannels>().updateBool).Add(end, &LevelEnd::OnUpdate);
    // Picks up the listener that the line above has just added, by its place at the end. Adding a
    // component to this object between the two lines would store the wrong one.
    end->updateEventListener = object->Components().back();

    // A child of its own, so that its trigger stays apart from the speed-up zone of the same size
    // on the parent.
    const auto line = object->CreateChild("Finishing Line")->AddComponent<FinishingLine>();
    AddZone(line->Owner(), kAcrossAllLanes);
    line->enteringFinishLine = Authored<FinishChannels>().enteringFinishLine;
}

}  // namespace

FinishChannels::FinishChannels() {
    Create(enteringFinishLine, "Race/Entering Finish Line");
}

void AddStartLine(SceneObject& portion) {
    // The finish's course serves here too, as a point 1.2 along is the same on any straight, level
    // course.
    AddTrimming(portion, kCourse, 1.2F, Authored<FinishArt>().startLine);
}

void AddFinish(Portion& portion) {
    AddGround(portion.Owner(), kCourse, {0, kStairsFrom});
    AddTrimming(portion.Owner(), kCourse, kLineAt, Authored<FinishArt>().gate);

    // Kept apart from the gate so that it can fade out alone. Its zone spans the lanes, so the
    // tape snaps wherever a racer crosses.
    const auto tape = AddTrimming(portion.Owner(), kCourse, kLineAt, Authored<FinishArt>().tape);
    AddZone(*tape, kAcrossAllLanes);
    const auto snap = tape->AddComponent<HideObjectOnContact>();
    snap->transparency = 0;
    snap->fadeDuration = 0.15F;

    AddLevelEnd(portion);
}

}  // namespace Zelmor
