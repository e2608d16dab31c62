/*
 * Checks the life of scene objects: when their components get each step, what a copy shares with
 * its template, and how poses change with the parent. Most tests let recorders write down their
 * calls and compare the text, where the order matters as much as the presence of a step. TakeNotes
 * also empties the text, so each comparison covers what happened since the one before.
 */
#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Recorder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Zelmor {
namespace {

using SceneObjectTest = RecorderTest;

TEST_F(SceneObjectTest, CreationAndEnableRunInsideTheActivationAndStartComesOnceBeforeTheFirstFrame) {
    const auto original = SceneObject::CreateTemplate("a");
    original->AddComponent<Recorder>();
    Recorder::Make("b", original)->SetEnabled(false);
    EXPECT_EQ(Recorder::TakeNotes(), "");

    const auto copy = Instantiate(original);
    // A disabled component is created along with its object but gets no enable. The template
    // itself got no steps.
    EXPECT_EQ(Recorder::TakeNotes(), "a:created a:enable b:created ");
    RunFrames(1);
    copy->SetActive(false);
    copy->SetActive(true);
    RunFrames(1);
    // Start is not repeated after the object is switched off and on again.
    EXPECT_EQ(Recorder::TakeNotes(), "a:start a:frame a:disable a:enable a:frame ");

    Destroy(copy);
    EXPECT_TRUE(copy);
    RunFrames(1);
    // Destroy is deferred: the object gets one more frame step before it goes, and only then does
    // the handle turn empty. b was never enabled, so it has no disable.
    EXPECT_EQ(Recorder::TakeNotes(), "a:frame a:disable a:destroy b:destroy ");
    EXPECT_FALSE(copy);
}

TEST_F(SceneObjectTest, ATreeCreatedAheadIsOnlyEnabledWhenItFirstBecomesActive) {
    const auto tree = SceneObject::Create("a");
    tree->SetActive(false);
    tree->AddComponent<Recorder>();
    Recorder::Make("b", tree)->SetEnabled(false);
    EXPECT_EQ(Recorder::TakeNotes(), "");

    tree->CreateAhead();
    // A second call must not repeat the creation steps.
    tree->CreateAhead();
    EXPECT_EQ(Recorder::TakeNotes(), "a:created b:created ");
    tree->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Recorder::TakeNotes(), "a:enable a:start a:frame ");
}

TEST_F(SceneObjectTest, AComponentMayRemoveItselfInAnyStep) {
    const std::function<void(Recorder&)> removals[] = {
        [](Recorder& self) { self.Owner().SetActive(false); },
        [](Recorder& self) { DestroyImmediate(self.Owner()); },
        [](Recorder& self) { DestroyImmediate(self); },
    };
    for (const std::string step : {"created", "enable", "start"}) {
        for (const auto& removal : removals) {
            // The callback sets the recorder up before its first step; otherwise "created" could
            // not trigger the removal.
            Spawn<Recorder>([&](Recorder& recorder) {
                recorder.actsOn = step;
                recorder.act = removal;
            });
            RunFrames(2);
            const std::string notes = Recorder::TakeNotes();
            EXPECT_EQ(notes.find("frame"), std::string::npos) << notes;
            // Enable and disable must both appear or both be missing, so nothing stays enabled
            // after its removal.
            EXPECT_EQ(notes.find("enable") == std::string::npos, notes.find("disable") == std::string::npos) << notes;
        }
    }
}

TEST_F(SceneObjectTest, UsingAnEmptyHandleIsLoggedAndTheFrameGoesOn) {
    const auto faulty = Recorder::Make("faulty");
    faulty->actsOn = "frame";
    faulty->act = [](Recorder&) { Ref<SceneObject>()->SetActive(true); };
    Recorder::Make("next");
    const ExpectedLog expected("Recorder: used a reference");
    RunFrames(1);
    // The error ends only the step of the faulty component; the next one still gets its frame.
    EXPECT_THAT(Recorder::TakeNotes(), testing::EndsWith("faulty:frame next:frame "));
}

struct Linked : Component {
    Ref<SceneObject> outside;
    std::vector<Ref<SceneObject>> inside;
    Event<> onPress;
};

TEST_F(SceneObjectTest, ReferencesInsideATemplateFollowItsCopy) {
    const auto original = SceneObject::CreateTemplate("Original")->AddComponent<Linked>();
    const auto lamp = original->Owner().CreateChild("Lamp");
    original->outside = SceneObject::Create("Outside");
    original->inside = {lamp};
    // The event is bound to the template's lamp, with false as its argument. In the copy it must
    // reach the copied lamp instead, which the last two checks tell apart.
    original->onPress.Add(lamp, &SceneObject::SetActive, false);

    const Ref<Linked> copy = Instantiate(original, {.position = Vector3(1, 2, 3)});
    copy->onPress.Invoke();
    EXPECT_EQ(copy->outside, original->outside);
    EXPECT_EQ(copy->inside.at(0), copy->Owner().Child(0));
    EXPECT_EQ(copy->inside.at(0)->Position(), Vector3(1, 2, 3));
    EXPECT_FALSE(copy->inside.at(0)->IsActiveSelf());
    EXPECT_TRUE(lamp->IsActiveSelf());
}

TEST_F(SceneObjectTest, FindFirstGivesTheOldestActiveOneEvenBeforeItsCreationStep) {
    Ref<Linked> oldestActive;
    Ref<Linked> found;
    // Steps wait until the block ends, so act can still be set on a recorder already made. The
    // seeker, made first, then searches while the others have yet to be created.
    World::Author([&] {
        const auto seeker = Recorder::Make("Seeker");
        seeker->actsOn = "created";
        seeker->act = [&](Recorder&) { found = World::FindFirst<Linked>(); };
        SceneObject::Create("Hidden")->AddComponent<Linked>()->Owner().SetActive(false);
        oldestActive = SceneObject::Create("Older")->AddComponent<Linked>();
        SceneObject::Create("Younger")->AddComponent<Linked>();
    });
    EXPECT_EQ(found, oldestActive);
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(2);
    const auto child = SceneObject::Create("Child");
    child->SetPosition({12, 0, 0});

    child->SetParent(parent);
    // The child is 2 along x from the parent. Undoing the quarter turn makes that 2 along z, and
    // the parent's scale of 2 halves it to 1.
    EXPECT_THAT(child->LocalPosition(), IsNear({0, 0, 1}));
    EXPECT_THAT(child->Forward(), IsNear(kForward));
    EXPECT_THAT(child->WorldScale(), IsNear(kOne));
    parent->SetPosition(kZero);
    EXPECT_THAT(child->Position(), IsNear({2, 0, 0}));

    child->SetParent(nullptr, Keep::LocalPose);
    // The local (0, 0, 1) is kept as it stands and becomes the world position.
    EXPECT_THAT(child->Position(), IsNear({0, 0, 1}));
    parent->SetLocalScale(0);
    // A scale of 0 has no inverse; the result is zero instead of infinity or NaN.
    EXPECT_EQ(parent->InverseTransformPoint(kOne), kZero);
}

TEST_F(SceneObjectTest, QuitRunsItsStepsInOrderAndTheNextRunStartsAfresh) {
    // Static, so the object outlives the restart, while its value goes back to 3.
    static PerRun<int> lives{3};
    const auto recorder = Recorder::Make("a");
    *lives = 1;
    Restart();
    Recorder::Make("b");
    EXPECT_EQ(Recorder::TakeNotes(),
              "a:created a:enable a:focus a:pause a:quit a:disable a:destroy b:created b:enable ");
    EXPECT_FALSE(recorder);
    EXPECT_EQ(*lives, 3);
}

}  // namespace
}  // namespace Zelmor
