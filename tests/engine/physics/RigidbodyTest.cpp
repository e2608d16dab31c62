/*
 * Checks how bodies move: steps, forces, constraints, rest and sleep, kinematic carrying, joints
 * and repeatability. A test builds its scene with the fixture's helpers, lets frames or seconds
 * pass, and compares positions and velocities with values that follow from mechanics. Tests with
 * several variants either call Restart for a fresh world or keep their variants apart. Many also
 * ask whether bodies are asleep, which shows that they have truly settled.
 */
#include "PhysicsFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"

namespace Zelmor {
namespace {

class RigidbodyTest : public PhysicsFixture {
protected:
    static Vector3 PositionOf(const Ref<Rigidbody>& body) { return body->Owner().Position(); }

    static std::vector<Ref<Rigidbody>> ThrowPlanks(int count) {
        std::vector<Ref<Rigidbody>> planks;
        for (int index = 0; index < count; ++index) {
            // Planks are 0.2 high and start 0.25 apart, so none overlap at first. The reference
            // holds until the next plank is added.
            const auto& plank = planks.emplace_back(Loose(Box("Plank", {0, 1 + index * 0.25F, 0}, {0.9F, 0.2F, 0.2F})));
            plank->SetVelocity(kForward * Random::Float(0, 2));
            plank->SetAngularVelocity({Random::Float(-30, 30), Random::Float(-30, 30), Random::Float(-30, 30)});
        }
        return planks;
    }
};

// Counts both kinds of callback, to tell frames that ran from physics steps that were taken.
struct StepCounter : Component {
    int steps = 0;
    int frames = 0;
    void PhysicsStep() override { ++steps; }
    void FrameStep() override { ++frames; }
};

TEST_F(RigidbodyTest, EachFrameTakesOneStepAndNoneWhileTimeStandsStill) {
    const auto counter = SceneObject::Create("Counter")->AddComponent<StepCounter>();
    const auto body = Loose(Box("Crate", {0, 10, 0}));
    RunFrames(30);
    EXPECT_EQ(counter->steps, 30);
    EXPECT_NEAR(body->Velocity().y, Physics::Gravity().y * Time::FixedStep() * 30, 1e-3F);

    Time::SetScale(0);
    const Vector3 stopped = PositionOf(body);
    RunFrames(30);
    // Frames go on being counted at time scale 0; only the physics steps stop.
    EXPECT_EQ(counter->frames, 60);
    EXPECT_EQ(counter->steps, 30);
    EXPECT_EQ(PositionOf(body), stopped);
}

TEST_F(RigidbodyTest, ForcesImpulsesAndGravityChangeTheVelocity) {
    Physics::SetGravity(kZero);
    const float step = Time::FixedStep();
    const std::vector<std::pair<std::function<void(Rigidbody&)>, Vector3>> cases{
        {[](Rigidbody& body) {
             // Over the mass of 2 this is 300 for one step. Two frames run, so the expected value
             // also shows that a force does not last into the second.
             body.AddForce({600, 0, 0});
         },
         {300 * step, 0, 0}},
        {[](Rigidbody& body) {
             body.AddForce({6, 0, 0}, ForceMode::Impulse);
         },
         {3, 0, 0}},
        {[](Rigidbody& body) {
             body.AddForce({6, 0, 0}, ForceMode::VelocityChange);
         },
         {6, 0, 0}},
        {[](Rigidbody& body) {
             // At distance 3 of 6 half the strength is left, 5. The push points as if from 4
             // lower, along (3, 4) / 5, which gives (3, 4).
             body.AddExplosionForce(10, {-3, 0, 0}, 6, 4, ForceMode::VelocityChange);
         },
         {3, 4, 0}},
        {[](Rigidbody& body) {
             // The centre is 7 away, beyond the radius of 6.
             body.AddExplosionForce(10, {-7, 0, 0}, 6);
         },
         kZero},
        {[](Rigidbody& /*body*/) {
             // Has to stay the last case, since gravity is not set back. It acts in both steps and
             // regardless of mass: 2 * -6 * step.
             Physics::SetGravity({0, 0, -6});
         },
         {0, 0, -12 * step}},
    };
    for (const auto& [push, velocity] : cases) {
        const auto body = Loose(Box("Crate", kZero));
        body->SetMass(2);
        push(*body);
        RunFrames(2);
        EXPECT_THAT(body->Velocity(), IsNear(velocity));
        // The next crate starts in the same place and would otherwise collide with this one.
        DestroyImmediate(body->Owner());
    }
}

TEST_F(RigidbodyTest, ATorqueSpinsABodyAboutItsCenterOfMass) {
    const auto body = Loose(Box("Crate", kZero));
    body->SetUseGravity(false);
    body->angularDrag = 0;
    body->SetCenterOfMass(kRight);
    // A unit cube of mass 1 has a moment of inertia of 1/6, so this impulse gives pi radians a
    // second, or half a turn in 60 frames.
    body->AddTorque(kUp * kPi / 6.0F, ForceMode::Impulse);
    RunFrames(60);
    EXPECT_THAT(body->AngularVelocity(), IsNear(kUp * kPi));
    // Half a turn about the centre of mass at x = 1 carries the object's origin from 0 to 2.
    EXPECT_THAT(PositionOf(body), IsNear(Vector3(2, 0, 0)));
}

TEST_F(RigidbodyTest, ConstraintsHoldAndClearingThemWakes) {
    // Begins at x = 0.4, so the crate, which ends at 0.5, rests on a strip 0.1 wide. Only the
    // frozen rotation keeps it from toppling, and it falls off once the constraints are gone.
    Box("Ledge", {0.9F, -0.5F, 0});
    const auto body = Loose(Box("Crate", {0, 1, 0}));
    body->SetConstraints(Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation);
    body->SetVelocity({5, 0, 5});
    RunSeconds(2);
    EXPECT_THAT(PositionOf(body), IsNear(Vector3(0, 0.5F, 0), 0.01F));
    EXPECT_TRUE(body->IsSleeping());

    body->SetConstraints(Freeze::None);
    RunSeconds(2);
    EXPECT_LT(PositionOf(body).y, -2);
}

TEST_F(RigidbodyTest, EveryKindOfShapeComesToRestOnBoxesAndOnTriangles) {
    for (const bool onTriangles : {false, true}) {
        // Each ground gets a fresh world, so the second round does not rest on the first one's
        // floor.
        Restart();
        if (onTriangles) {
            Place<MeshCollider>("Sheet", kZero, Sheet());
        } else {
            Floor();
        }
        const std::vector bodies{Loose(Box("Box", {0, 2, 0})), Loose(Place<SphereCollider>("Sphere", {3, 2, 0})),
                                 Loose(Place<MeshCollider>("Hull", {6, 2, 0}, Primitives::Cylinder(1, 1)))};
        RunSeconds(3);
        // All three shapes reach 0.5 below their centre: half the box, the sphere's radius and
        // half the cylinder's height.
        for (const auto& body : bodies) EXPECT_NEAR(PositionOf(body).y, 0.5F, 0.02F) << body->Owner().name;
        EXPECT_EQ(Physics::AwakeBodyCount(), 0);
    }
}

TEST_F(RigidbodyTest, ASleeperWakesWhenItIsHitMovedOrLosesItsSupportAndStopsFarBelow) {
    const auto floor = Floor();
    const auto body = Loose(Box("Crate", {0, 0.5F, 0}));
    RunSeconds(1);
    ASSERT_TRUE(body->IsSleeping());
    // Fired along the floor at the sleeping crate, which must wake to be pushed.
    Loose(Box("Bullet", {-2, 0.5F, 0}))->SetVelocity({10, 0, 0});
    RunSeconds(3);
    EXPECT_GT(PositionOf(body).x, 0.5F);

    body->Owner().SetPosition({9, 3, 0});
    RunSeconds(2);
    EXPECT_THAT(PositionOf(body), IsNear(Vector3(9, 0.5F, 0), 0.05F));

    // Takes away just the collider component; the sleeper has to notice that nothing holds it any
    // more.
    DestroyImmediate(floor);
    RunSeconds(6);
    // The fall ends near -100 and the bodies come to rest there, so they do not keep the
    // simulation busy for ever.
    EXPECT_NEAR(PositionOf(body).y, -100, 2);
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);
}

TEST_F(RigidbodyTest, ABodyCanBeReplacedInOneCallAndOwnsTheCollidersBelowIt) {
    Floor();
    const auto plank = SceneObject::Create("Plank");
    plank->SetPosition({0, 3, 0});
    plank->CreateChild("Look", -kUp)->AddComponent<BoxCollider>();
    const auto first = plank->AddComponent<Rigidbody>();
    first->SetKinematic(true);
    // An object has one body at most: adding another returns the one it has.
    EXPECT_EQ(plank->AddComponent<Rigidbody>(), first);
    RunFrames(5);
    EXPECT_EQ(plank->Position().y, 3);

    DestroyImmediate(first);
    // The new body is not kinematic and must take over the collider on the child.
    plank->AddComponent<Rigidbody>();
    RunSeconds(2);
    // The box hangs 1 below the plank's origin and has its centre at 0.5 when it lies on the
    // floor.
    EXPECT_NEAR(plank->Position().y, 1.5F, 0.01F);
    EXPECT_EQ(Physics::BodyCount(), 1);
}

TEST_F(RigidbodyTest, AKinematicMoveCarriesItsLoadAndATeleportDoesNot) {
    for (const bool teleports : {false, true}) {
        Restart();
        const auto belt = Kinematic(Floor());
        const auto load = Loose(Box("Load", {0, 0.5F, 0}));
        RunSeconds(1);
        for (int step = 0; step < 120; ++step) {
            // One unit a second for two seconds. A move gives the belt a speed that drags the load
            // along, slightly late; a teleport only changes its place.
            const Vector3 next = PositionOf(belt) + kForward / 60.0F;
            teleports ? belt->Teleport(next) : belt->MovePosition(next);
            RunFrames(1);
        }
        EXPECT_NEAR(PositionOf(belt).z, 2, 0.001F);
        EXPECT_NEAR(PositionOf(load).z, teleports ? 0 : 1.9F, 0.1F);
    }
}

TEST_F(RigidbodyTest, OnlyAContinuousBodyIsStoppedByAThinSheet) {
    Place<MeshCollider>("Sheet", kZero, Sheet());
    for (const bool isContinuous : {false, true}) {
        const auto body = Loose(Box("Shard", {2, 5, 0}, Vector3(0.2F)));
        body->isContinuous = isContinuous;
        // At 60 steps a second this is 2 units a step: 5, 3, 1, then -1. The shard is 0.2 thick,
        // so at no step does it overlap the sheet.
        body->SetVelocity({0, -120, 0});
        RunFrames(30);
        EXPECT_EQ(PositionOf(body).y > 0, isContinuous);
    }
}

TEST_F(RigidbodyTest, ANestedChainHangsFromItsJointsWithinTheirLimits) {
    Ref<Rigidbody> link = Kinematic(Box("Hook", kZero));
    for (const float mass : {1.0F, 50.0F}) {
        // The links are 1.2 long but 1 apart, so neighbours overlap from the start and must not
        // push each other away.
        const auto next = Loose(Box("Link", PositionOf(link) + kRight, {1.2F, 0.3F, 0.3F}));
        next->Owner().SetParent(link->Owner());
        next->SetMass(mass);
        // Damps the swinging, so the chain hangs still when it is measured.
        next->drag = 2;
        const auto joint = next->Owner().AddComponent<Joint>();
        joint->connectedBody = link;
        joint->anchor = -kRight * 0.5F;
        joint->axis = kRight;
        joint->swingLimit = 30;
        joint->massScale = mass;
        link = next;
    }
    RunSeconds(4);
    // The first link hangs 30 degrees down from its joint at x = 0.5, the second 30 more. That
    // puts the elbow near (1.37, -0.5) and the last link's centre near (1.62, -0.93).
    const Vector3 elbow = kRight * 0.5F + Euler(0, 0, -30) * kRight;
    EXPECT_THAT(PositionOf(link), IsNear(elbow + Euler(0, 0, -60) * kRight * 0.5F, 0.08F));
}

TEST_F(RigidbodyTest, TwinRunsWithOneSeedEndInTheSameState) {
    std::vector<std::vector<Vector3>> runs;
    std::vector<std::vector<char>> clutter;  // so that the second run's memory lies elsewhere
    for (int run = 0; run < 2; ++run) {
        // The planks' speeds are drawn at random, so the runs can match only if this also starts
        // the random sequence afresh.
        Restart();
        for (int size = 16; size < 2000; size += 24) clutter.emplace_back(size);
        Floor();
        const auto planks = ThrowPlanks(40);
        RunSeconds(8);
        EXPECT_EQ(Physics::AwakeBodyCount(), 0);
        std::ranges::transform(planks, std::back_inserter(runs.emplace_back()), PositionOf);
    }
    // Compared exactly, without a tolerance: the smallest difference in the order of calculation
    // could grow over 8 seconds of collisions.
    EXPECT_EQ(runs[0], runs[1]);
    // A plank lying flat has its centre at 0.1, so a lower one would have sunk into the floor.
    for (const Vector3& position : runs[0]) EXPECT_GT(position.y, 0.08F);
}

}  // namespace
}  // namespace Zelmor
