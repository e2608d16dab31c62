/*
 * Checks which contact callbacks arrive, in what order and how often. An Ear on an object turns
 * each callback into a line such as "Racer hits Wall", and all ears write to the fixture's one
 * list. A test moves the kinematic racer or changes the scene, runs frames and compares the lines,
 * which are taken out of the list as they are read. Scene changes count when the next step runs,
 * so the number of frames between them matters.
 */
#include "PhysicsFixture.h"
#include "engine/core/Bind.h"

namespace Zelmor {
namespace {

using Lines = std::vector<std::string>;

class Ear : public Component {
public:
    explicit Ear(Lines* heard) : heard(heard) {}

    void OnTriggerEnter(Collider& other) override { Hear("enters", other); }
    void OnTriggerStay(Collider& other) override { Hear("stays in", other); }
    void OnTriggerExit(Collider& other) override { Hear("leaves", other); }
    void OnCollisionEnter(const Collision& collision) override { Hear("hits", collision.collider); }

    // Runs inside the callback, after its line is recorded, so a test can change the scene while
    // contacts are still being reported.
    Action reaction;

private:
    void Hear(const std::string& verb, Collider& other) {
        heard->push_back(Owner().name + " " + verb + " " + other.Owner().name);
        if (reaction) reaction();
    }

    Lines* heard;
};

class ContactsTest : public PhysicsFixture {
protected:
    // The members are built before this body runs, so the racer exists and the list has its
    // address when the ear is added.
    ContactsTest() {
        Kinematic(racer);
        Listen(racer->Owner());
    }

    Ref<Ear> Listen(const Ref<SceneObject>& object) { return object->AddComponent<Ear>(&heard); }

    Lines HeardIn(int frames) {
        RunFrames(frames);
        // Leaves the list empty, so no line is reported by two calls.
        return std::exchange(heard, {});
    }

    Lines HeardAt(float z) {
        racer->Owner().SetPosition({0, 0, z});
        return HeardIn(1);
    }

    Lines heard;
    Ref<Collider> racer = Place<CapsuleCollider>("Racer", kZero);
};

TEST_F(ContactsTest, AKinematicBodyMeetsStaticAndKinematicThingsOnceUntilTheyPart) {
    Box("Wall", {0, 0, 5});
    Kinematic(Box("Plank", {0, 0, 10}));
    Place<MeshCollider>("Tile", {0, -0.98F, 30}, Sheet());

    // The wall's near face is at 4.5 and the racer reaches about 0.5 forward: 3.99 stays just
    // short of it and 4.02 just overlaps.
    EXPECT_EQ(HeardAt(3.99F), Lines{});
    EXPECT_EQ(HeardAt(4.02F), Lines{"Racer hits Wall"});
    EXPECT_EQ(HeardAt(4.03F), Lines{});
    // The racer has parted from the wall, which an Ear does not write down; it shows in the new
    // hit below.
    EXPECT_EQ(HeardAt(3.99F), Lines{});
    EXPECT_EQ(HeardAt(4.02F), Lines{"Racer hits Wall"});
    EXPECT_EQ(HeardAt(10), Lines{"Racer hits Plank"});
    EXPECT_EQ(HeardAt(30), Lines{"Racer hits Tile"});
}

TEST_F(ContactsTest, ATriggerIsEnteredStayedInEveryStepAndLeft) {
    Box("Zone", {0, 0, 5})->SetTrigger(true);
    // The step that enters already counts as a stay, while the step that leaves has no stay of its
    // own.
    EXPECT_EQ(HeardAt(5), (Lines{"Racer enters Zone", "Racer stays in Zone"}));
    EXPECT_EQ(HeardIn(2), (Lines{"Racer stays in Zone", "Racer stays in Zone"}));
    EXPECT_EQ(HeardAt(50), Lines{"Racer leaves Zone"});
}

TEST_F(ContactsTest, StaticPairsPartsOfOneBodyAndLayersThatDoNotMeetMakeNoContact) {
    Listen(Box("Wall", {0, 0, 20})->Owner());
    Box("OtherWall", {0, 0, 20});
    // As a child of the racer the hat belongs to the racer's body, so their overlap is no contact.
    Box("Hat", kZero)->Owner().SetParent(racer->Owner());
    Physics::SetLayerMeets(15, {15});
    // Its top at -0.7 is below the hat's underside at -0.5, so only the racer's own collider can
    // touch it.
    const auto debris = Box("Debris", {0, -1.2F, 0});
    debris->Owner().SetLayer(15);
    EXPECT_EQ(HeardIn(2), Lines{});

    debris->Owner().SetLayer(0);
    EXPECT_EQ(HeardIn(2), Lines{"Racer hits Debris"});
}

TEST_F(ContactsTest, WhatHappensBetweenTwoStepsRestartsNothing) {
    Box("Wall", kZero);
    Box("Elsewhere", {0, 0, 20});
    ASSERT_EQ(HeardIn(1), Lines{"Racer hits Wall"});

    racer->SetEnabled(false);
    // The query must see the racer gone, leaving the wall, yet the contact with the wall has to
    // outlive this because no step ran meanwhile.
    EXPECT_EQ(Physics::OverlapSphere(kZero, 1, {0}).size(), 1U);
    racer->SetEnabled(true);
    EXPECT_EQ(HeardIn(1), Lines{});

    racer->Owner().SetPosition({0, 0, 20});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 20}, 1, {0}).size(), 2U);
    EXPECT_EQ(HeardAt(0), Lines{});

    // The racer keeps its place in the world under the new parent, so it goes on touching the
    // wall.
    racer->Owner().SetParent(SceneObject::Create("Root")->CreateChild("Lane", {3, 0, 7}));
    EXPECT_EQ(HeardIn(1), Lines{});

    racer->SetEnabled(false);
    // This time a step passes while the racer is off, which ends the contact, so the next one is
    // new.
    RunFrames(1);
    racer->SetEnabled(true);
    EXPECT_EQ(HeardIn(1), Lines{"Racer hits Wall"});
}

TEST_F(ContactsTest, BothSidesHearOnTheCollidersObjectAndItsBodysAndNoHigher) {
    const auto top = SceneObject::Create("Top");
    const auto body = top->CreateChild("Body");
    const auto between = body->CreateChild("Between");
    const auto look = between->CreateChild("Look");
    look->AddComponent<BoxCollider>();
    body->AddComponent<Rigidbody>()->SetKinematic(true);
    for (const auto& object : {top, body, between, look}) Listen(object);

    // The collider sits on Look and the body on Body: these two hear, while Between and Top do
    // not. The racer is told of the collider's object, not the body's.
    EXPECT_EQ(HeardIn(1), (Lines{"Racer hits Look", "Look hits Racer", "Body hits Racer"}));
}

TEST_F(ContactsTest, CallbacksComeOldestFirstAndSkipWhatHasGoneMeanwhile) {
    Box("First", {0, 0, 0.3F});
    const auto destroyed = Box("Destroyed", kZero);
    const auto hidden = Box("Hidden", kZero);
    Box("Last", {0, 0, -0.3F});
    racer->Owner().GetComponent<Ear>()->reaction = [=] {
        // The reaction runs again for Last, when the reference to the destroyed collider is
        // already empty.
        if (destroyed) DestroyImmediate(destroyed->Owner());
        hidden->Owner().SetActive(false);
    };
    EXPECT_EQ(HeardIn(3), (Lines{"Racer hits First", "Racer hits Last"}));
}

TEST_F(ContactsTest, ABodyThatLandsAndFallsAsleepBeginsOneContact) {
    // Puts the floor's top at -4, half a unit below the crate, which stands far enough aside to
    // miss the racer.
    Floor()->Owner().SetPosition({0, -5, 0});
    const auto crate = Box("Crate", {5, -3, 0});
    Listen(crate->Owner());
    const auto body = Loose(crate);
    EXPECT_EQ(HeardIn(120), Lines{"Crate hits Floor"});
    EXPECT_TRUE(body->IsSleeping());
}

}  // namespace
}  // namespace Zelmor
