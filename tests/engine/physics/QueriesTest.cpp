/*
 * Checks casts and overlaps against distances worked out by hand. Most tests roll a sphere of
 * radius 0.5 through Roll, which turns a hit into its distance and a miss into -1, so one number
 * covers both outcomes. The distance is how far the shape's centre travels, that is, the gap to
 * the surface less the radius. Few tests run a frame: queries have to see changes to the scene at
 * once. Layers serve to tell overlapping colliders apart.
 */
#include "PhysicsFixture.h"
#include "engine/core/Random.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

// Below zero, so it cannot be mistaken for the distance of a hit.
constexpr float kMiss = -1;
constexpr float kMillimetre = 0.001F;

class QueriesTest : public PhysicsFixture {
protected:
    static float DistanceOf(const std::optional<CastHit>& hit) { return hit ? hit->distance : kMiss; }

    /// A sphere of radius 0.5, for 20.
    static float Roll(Vector3 from, Vector3 direction, LayerMask mask = LayerMask::All()) {
        return DistanceOf(Physics::SphereCast(from, 0.5F, direction, 20, mask));
    }

    static std::vector<std::string> NamesAround(Vector3 center, float radius) {
        std::vector<std::string> names;
        for (const auto& each : Physics::OverlapSphere(center, radius, LayerMask::All()))
            names.push_back(each->Owner().name);
        return names;
    }
};

TEST_F(QueriesTest, ACastGivesTheNearestHitInItsMaskAndHitsTriggers) {
    Box("Far", {0, 0, 9})->Owner().SetLayer(10);
    const auto trigger = Box("Trigger", {0, 0, 5});
    trigger->SetTrigger(true);
    trigger->Owner().SetLayer(19);
    // Layer 19 now meets no layer in the simulation; queries go by their own mask and must still
    // find the trigger.
    Physics::SetLayerMeets(19, {});

    // The direction is three long, but the distance is still in world units: the near face at 4.5
    // less the radius 0.5 gives 4.
    const auto hit = Physics::CapsuleCast(-kUp, kUp, 0.5F, kForward * 3.0F, 20, {10, 19});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, trigger);
    EXPECT_NEAR(hit->distance, 4, kMillimetre);
    EXPECT_THAT(hit->normal, IsNear(-kForward));
    EXPECT_NEAR(Roll(kZero, kForward, {10}), 8, kMillimetre);
    EXPECT_EQ(Roll(kZero, kForward, {9}), kMiss);
    // Without a direction there is nothing to sweep along, and the answer is a miss.
    EXPECT_EQ(Roll(kZero, kZero), kMiss);
    // A hit would need a length of 4.
    EXPECT_FALSE(Physics::SphereCast(kZero, 0.5F, kForward, 3.99F, {19}));
}

TEST_F(QueriesTest, EveryKindOfShapeIsHitWhereItsSurfaceIs) {
    const MeshPtr pyramid = Mesh::Create(
        {.positions = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 1, 0}}, .triangles = {0, 3, 1, 1, 3, 2, 2, 3, 0}});
    // Turned by 45 degrees, the unit cube has an edge on top, half its diagonal or about 0.707
    // high.
    Box("Edge", {0, 0, 0})->Owner().SetEulerAngles({45, 0, 0});
    Place<SphereCollider>("Sphere", {0, 0, 30}, 2.0F);
    Place<CapsuleCollider>("Capsule", {0, 0, 60}, 0.5F, 3.0F);
    Place<MeshCollider>("Triangles", {0, 0, 90}, Sheet());
    Place<MeshCollider>("Hull", {0, 0, 120}, pyramid, true);
    // Reaches from 150 to 650, so the probe at 613 lands far from its centre.
    Box("Long", {0, 0, 400}, {3, 1, 500});

    for (const auto& [z, top] :
         {std::pair(0.0F, std::sqrt(0.5F)), {30, 2}, {60, 1.5F}, {90, 0}, {120, 1}, {613, 0.5F}}) {
        const Vector3 above(0, 10, z);
        // The sphere starts 10 up and stops a radius above the surface: over the sphere collider,
        // whose top is at 2, it travels 7.5.
        EXPECT_NEAR(Roll(above, -kUp), 9.5F - top, kMillimetre) << z;
        const auto lying = Physics::CapsuleCast(above - kRight, above + kRight, 0.25F, -kUp, 20, {0});
        EXPECT_NEAR(DistanceOf(lying), 9.75F - top, kMillimetre) << z;
        const auto ray = Physics::Raycast({above, -kUp}, kInfinity, {0});
        ASSERT_TRUE(ray) << z;
        EXPECT_THAT(ray->point, IsNear(Vector3(0, top, z)));
    }
    // The slanted ray comes down on the sheet at x = 7, and the normal is the surface's, not the
    // ray's reverse.
    EXPECT_THAT(Physics::Raycast({{3, 4, 90}, {1, -1, 0}}, kInfinity, {0})->normal, IsNear(kUp));
}

// A sphere against a box has a closed form; against the same box as a hull it needs the general search.
TEST_F(QueriesTest, TheGeneralSearchAgreesWithTheClosedFormAndRepeatsExactly) {
    MeshData corners = Primitives::Box(kOne)->Data();
    // Leaves one triangle but all the positions, so the results match only if the hull is built
    // from the positions.
    corners.triangles.resize(3);
    const auto box = Box("Box", kZero);
    const auto hull = Place<MeshCollider>("Hull", kZero, Mesh::Create(corners), true);
    // As a child the hull takes on every rotation and scale given to the box, and the two layers
    // let each be cast at alone.
    hull->Owner().SetParent(box->Owner());
    hull->Owner().SetLayer(1);
    const auto draw = [](float from, float to) {
        // Braces fix the order of the three draws from left to right; parentheses would leave it
        // open.
        return Vector3{Random::Float(from, to), Random::Float(from, to), Random::Float(from, to)};
    };

    for (int attempt = 0; attempt < 500; ++attempt) {
        box->Owner().SetEulerAngles(draw(0, 360));
        box->Owner().SetLocalScale(draw(0.1F, 6));
        const Vector3 from = draw(-8, 8);
        // Aims from anywhere within 8 at a point within 2 of the middle, on each axis. The two
        // shapes must also agree on a miss, as -1.
        const Vector3 direction = draw(-2, 2) - from;
        const float distance = Roll(from, direction, {1});
        ASSERT_NEAR(distance, Roll(from, direction, {0}), kMillimetre) << attempt;
        ASSERT_EQ(distance, Roll(from, direction, {1}));
    }
}

TEST_F(QueriesTest, WhatIsTouchedAtTheStartIsIgnoredForTheWholeCast) {
    Floor();
    Box("Cellar", {0, -5.5F, 0});
    // The sphere starts 0.1 deep in the floor, which is then passed over; the cellar's top at -5
    // is hit after 0.4 + 5 - 0.5 = 4.9.
    EXPECT_NEAR(Roll({0, 0.4F, 0}, -kUp), 4.9F, kMillimetre);
    // A gap of 0.0009 still counts as touching, while the gap of 0.002 below is an ordinary hit.
    EXPECT_NEAR(Roll({0, 0.5009F, 0}, -kUp), 5.0009F, kMillimetre);
    EXPECT_NEAR(Roll({0, 0.502F, 0}, -kUp), 0.002F, 1e-4F);

    // One mesh with a level triangle and an upright one, the wall, in the plane z = 0.
    const MeshPtr corner =
        Mesh::Create({.positions = {{-5, 0, 0}, {0, 0, 5}, {5, 0, 0}, {0, 5, 0}}, .triangles = {0, 1, 2, 0, 3, 2}});
    Place<MeshCollider>("Corner", {0, 50, 0}, corner);
    EXPECT_NEAR(Roll({0, 51, 3}, -kForward), 2.5F, kMillimetre);
    // Here the sphere touches the level triangle at the start, so the whole collider is ignored
    // and its wall with it.
    EXPECT_EQ(Roll({0, 50.4F, 3}, -kForward), kMiss);
}

TEST_F(QueriesTest, GrazingIsNoHit) {
    Box("NextTile", {0, -0.5F, 5});
    EXPECT_EQ(Roll({0, 0.5F, 0}, kForward), kMiss);
    // The capsule dips 0.0002 below the tile's top, which is still a graze.
    EXPECT_FALSE(Physics::CapsuleCast({0, 0.4998F, 0}, {0, 1.5F, 0}, 0.5F, kForward, 20, {0}));
    // Dipping 0.002 is enough. The sphere meets the tile's upper edge at z = 4.5 when its centre
    // is about 0.045 short of it.
    EXPECT_NEAR(Roll({0, 0.498F, 0}, kForward), 4.5F - std::sqrt(0.25F - 0.498F * 0.498F), kMillimetre);
}

TEST_F(QueriesTest, EveryChangeCountsForTheNextQuery) {
    const auto parent = SceneObject::Create("Parent");
    const auto box = Box("Box", {0, 0, 5});
    box->Owner().SetParent(parent);
    EXPECT_NEAR(Roll(kZero, kForward), 4, kMillimetre);

    // The collider moves only through its parent: its near face goes to 14.5, which gives 14.
    parent->SetPosition({0, 0, 10});
    EXPECT_NEAR(Roll(kZero, kForward), 14, kMillimetre);
    box->SetSize({1, 1, 5});
    EXPECT_NEAR(Roll(kZero, kForward), 12, kMillimetre);
    box->Owner().SetLayer(3);
    EXPECT_EQ(Roll(kZero, kForward, {0}), kMiss);
    box->SetEnabled(false);
    EXPECT_EQ(Roll(kZero, kForward), kMiss);
    // Lets a step pass while the box is off; it is then moved before it is switched on, and must
    // come back at its new place.
    RunFrames(1);
    parent->SetPosition(kZero);
    box->SetEnabled(true);
    EXPECT_NEAR(Roll(kZero, kForward, {3}), 2, kMillimetre);
    DestroyImmediate(parent);
    EXPECT_EQ(Roll(kZero, kForward), kMiss);
}

TEST_F(QueriesTest, ShapesFollowTheWorldScale) {
    const auto parent = SceneObject::Create("Parent");
    for (const Ref<Collider>& each : std::vector<Ref<Collider>>{
             Box("Box", kZero), Place<SphereCollider>("Sphere", kZero), Place<CapsuleCollider>("Capsule", kZero)}) {
        // Counted before the object joins the parent, so the layers are 0 for the box, 1 for the
        // sphere and 2 for the capsule.
        each->Owner().SetLayer(parent->ChildCount());
        each->Owner().SetParent(parent);
    }
    parent->SetLocalScale({-2, 6, 4});
    // The sign of a scale does not matter: the box is 2 wide, so its side is at 1 and 10 - 1 - 0.5
    // = 8.5.
    EXPECT_NEAR(Roll({10, 0, 0}, -kRight, {0}), 8.5F, kMillimetre);
    // A sphere stays round and takes the largest scale, 6, for a radius of 3.
    EXPECT_NEAR(Roll({10, 0, 0}, -kRight, {1}), 6.5F, kMillimetre);
    // A capsule's radius takes the larger scale across its axis, 4, for a radius of 2; its height
    // takes the scale along it and reaches up to 6.
    EXPECT_NEAR(Roll({10, 0, 0}, -kRight, {2}), 7.5F, kMillimetre);
    EXPECT_NEAR(Roll({0, 10, 0}, -kUp, {2}), 3.5F, kMillimetre);

    parent->SetLocalScale(0);
    // At scale zero the shapes shrink to a point that can still be hit, but not by a sphere
    // passing 0.6 above it.
    EXPECT_NEAR(Roll({10, 0, 0}, -kRight), 9.5F, kMillimetre);
    EXPECT_EQ(Roll({10, 0.6F, 0}, -kRight), kMiss);
}

TEST_F(QueriesTest, AMeshColliderIsInertHollowOrSolid) {
    const auto collider = Place<MeshCollider>("Mesh", kZero);
    EXPECT_THAT(NamesAround(kZero, 5), ElementsAre());
    collider->SetMesh(Primitives::Sphere(2));
    // The surface is 2 away, and the inside of a mesh that is not convex is empty.
    EXPECT_THAT(NamesAround(kZero, 1), ElementsAre());
    EXPECT_THAT(NamesAround({0, 2, 0}, 0.2F), ElementsAre("Mesh"));
    collider->SetConvex(true);
    EXPECT_THAT(NamesAround(kZero, 1), ElementsAre("Mesh"));
    collider->SetConvex(false);
    collider->SetMesh(Primitives::Box(Vector3(4)));
    // The faces are again 2 away, so being found means that this box mesh counts as solid even
    // without being convex.
    EXPECT_THAT(NamesAround(kZero, 1), ElementsAre("Mesh"));
}

TEST_F(QueriesTest, AnOverlapListsWhatItReallyTouchesOldestFirst) {
    Box("Right", {1.4F, 0, 0});
    // Its nearest corner is about 1.27 away, although the box does overlap the sphere's bounds.
    Box("Corner", {1.4F, 1.4F, 0});
    Box("Left", {-1.4F, 0, 0});
    Place<SphereCollider>("Inside", kZero, 0.1F)->SetTrigger(true);
    EXPECT_THAT(NamesAround(kZero, 1), ElementsAre("Right", "Left", "Inside"));
}

}  // namespace
}  // namespace Zelmor
