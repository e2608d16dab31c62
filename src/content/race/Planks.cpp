/*
 * Builds a pile of planks that racers can pick up, together with the battens beneath it.
 * AddPlankPile works out how many stacks are needed, lays battens to match, then places planks one
 * by one by index. Each plank gets a kinematic body, a trigger box and four hidden looks, whose
 * renderers are handed to its Plank component. The meshes come from PlankArt, and kPlankSize sets
 * the plank meshes, the trigger and the stacking alike, so a change there moves them together.
 */
#include "content/race/Planks.h"

#include "content/Authored.h"
#include "content/race/RaceAssets.h"
#include "content/race/RaceValues.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "framework/utilities/Layers.h"
#include "race/planks/Plank.h"
#include "race/track/ObjectSplineSettings.h"

namespace Zelmor {
namespace {

const Vector3 kPlankSize{0.9F, 0.2F, 0.2F};
const Vector3 kOnItsSide{0, 0, 90};
constexpr Color kGrain = Color::Hex(0xE8E2DA);
constexpr Color kRail = Color::Hex(0xBDB4AC);
constexpr int kPlanksInStack = 3;
constexpr float kStackSpacing = 0.75F;

/// A square timber, darker below so that those in a stack stand apart.
MeshPtr CubicPlank() {
    return MeshBuilder().Add(Primitives::RoundedBox(kPlankSize, 0.03F)).ShadeByHeight(kRail, kWhite).Build();
}

MeshPtr RoundPlank() {
    return MeshBuilder()
        .Add(Primitives::Cylinder(kPlankSize.y / 2, kPlankSize.x, 8), {.turn = kOnItsSide, .color = kGrain})
        .Build();
}

/// One rung with its share of both rails.
MeshPtr LadderSection(const MeshPtr& rung, const MeshPtr& rail) {
    // The rails sit at x 0.45 either side, which is where the rung ends.
    return MeshBuilder().Add(rung).AddPair(rail, {.at = {kPlankSize.x / 2, 0, 0}, .color = kRail}).Build();
}

/// The two battens, a unit long, that a pile rests on.
MeshPtr Bearers(const MeshPtr& batten) {
    return MeshBuilder().AddPair(batten, {.at = {0.28F, 0, 0}, .turn = {90, 0, 0}, .color = kRail}).Build();
}

struct PlankArt {
    // Must stay the first member: members are initialised in order, and both ladder meshes below
    // read it. As long as the gap between planks, a section's rails reach those of the next one.
    float railLength = Authored<RaceValues>().distanceBetweenPlanks;
    MaterialPtr timber = Material::Lit(Color::Hex(0xE0B07A));
    MeshPtr cubic = CubicPlank();
    MeshPtr rounded = RoundPlank();
    MeshPtr cubicBearers = Bearers(Primitives::Box({0.12F, 1, 0.06F}));
    MeshPtr roundedBearers = Bearers(Primitives::Cylinder(0.05F, 1, 6));
    MeshPtr cubicLadder =
        LadderSection(Primitives::Box({kPlankSize.x, 0.12F, 0.14F}), Primitives::Box({0.12F, railLength, 0.2F}));
    // Reuses `rounded`, so it must follow that member. Only the thickness shrinks, from radius 0.1
    // to 0.07; the length stays 0.9 to meet the rails.
    MeshPtr roundedLadder = LadderSection(MeshBuilder().Add(rounded, {.scale = {1, 0.7F, 0.7F}}).Build(),
                                          Primitives::Cylinder(0.08F, railLength, 6));
};

// The look is a hidden child that shows nothing until it is activated. The caller gets the
// renderer, and can reach the child through its Owner.
Ref<Renderer> AddLook(SceneObject& parent, std::string name, const MeshPtr& mesh) {
    const Ref<SceneObject> look = parent.CreateChild(std::move(name));
    look->SetActive(false);
    return look->AddComponent<MeshRenderer>(mesh, Authored<RaceMaterials>().plank);
}

void AddPlank(SceneObject& pile, Vector3 position) {
    const Ref<SceneObject> object = pile.CreateChild("Plank", position);
    object->SetLayer(Layers::Plank);
    object->AddComponent<Rigidbody>()->SetKinematic(true);

    const PlankArt& art = Authored<PlankArt>();
    const Ref<Plank> plank = object->AddComponent<Plank>();
    plank->LOG_CAST_SHADDOW = Authored<RaceValues>().planksCastShadows;
    plank->cubicLadder = Authored<RaceValues>().cubicLadder;
    plank->canBeBrokenBy = {Layers::Obstacle, Layers::Danger};
    plank->triggerCollider = object->AddComponent<BoxCollider>(kPlankSize);
    plank->triggerCollider->SetTrigger(true);
    // One renderer fills all three roles, so switching it for one of them affects the others too.
    plank->onGroundRenderer = plank->backPackRenderer = plank->releasedRenderer = AddLook(*object, "Cubic", art.cubic);
    plank->roundedGroundStick = plank->roundedBackPackStick = AddLook(*object, "Rounded", art.rounded);
    plank->ladderRenderer = AddLook(*object, "Cubic rung", art.cubicLadder);
    plank->roundedLadder = AddLook(*object, "Rounded rung", art.roundedLadder);
}

// Stretches the unit-long battens along z to the length of the pile, so two stacks give 1.5.
void AddBearers(SceneObject& pile, float length) {
    const auto add = [&](const MeshPtr& mesh) {
        const Ref<Renderer> bearers = AddLook(pile, "Bearers", mesh);
        // Replaces the plank material that AddLook gave, so recolouring the planks leaves the
        // battens as they are.
        bearers->material = Authored<PlankArt>().timber;
        bearers->castShadows = false;
        bearers->Owner().SetLocalScale({1, 1, length});
        return Ref(bearers->Owner());
    };
    const auto chooser = pile.AddComponent<PlankPile>();
    chooser->cubicLadder = Authored<RaceValues>().cubicLadder;
    chooser->cubicParent = add(Authored<PlankArt>().cubicBearers);
    chooser->roundedParent = add(Authored<PlankArt>().roundedBearers);
}

/// Stacks of two planks with a third on top, one behind the other.
Vector3 PlaceInPile(int index, int stacks) {
    // In units of the plank's size: the lower two lie 0.22 apart for a width of 0.2, which leaves
    // a gap of 0.02, and the third rests on them with its centre at height 0.3.
    const std::array<Vector3, kPlanksInStack> inStack{{{0, 0.5F, -0.55F}, {0, 0.5F, 0.55F}, {0, 1.5F, 0}}};
    const int stack = index / kPlanksInStack;
    // Centres the row of stacks on the pile. With two stacks this gives -0.5 and 0.5, hence shifts
    // of -0.375 and 0.375. The division is done in float, as integers would lose the half.
    const float fromMiddle = static_cast<float>(2 * stack - (stacks - 1)) / 2;
    return inStack[index % kPlanksInStack] * kPlankSize + kForward * fromMiddle * kStackSpacing;
}

}  // namespace

Ref<SceneObject> AddPlankPile(const Ref<SceneObject>& parent, Vector3 position, int count) {
    Ref<SceneObject> pile;
    World::Author([&] {
        pile = parent->CreateChild("Planks", position);
        const auto settings = pile->AddComponent<ObjectSplineSettings>();
        settings->dontScale = true;
        settings->moveOnPlayerLane = true;
        // Rounds up, so that a part-filled stack still gets battens beneath it: 3 planks make one
        // stack, 4 make two, and 0 make none.
        const int stacks = (count + kPlanksInStack - 1) / kPlanksInStack;
        AddBearers(*pile, static_cast<float>(stacks) * kStackSpacing);
        for (int index = 0; index < count; ++index) AddPlank(*pile, PlaceInPile(index, stacks));
    });
    return pile;
}

}  // namespace Zelmor
