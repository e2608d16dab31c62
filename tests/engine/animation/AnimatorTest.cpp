/*
 * Tests the animator, and the aiming of arm and head by BodyIK, against poses worked out by hand.
 * The fixture builds a small controller with a looping clip, a one-second clip and an empty one,
 * and records the signals it hears in order. The tests call Update where an exact time matters and
 * run frames of the engine elsewhere.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/BodyIK.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using Lines = std::vector<std::string>;

/// A chest whose lid bobs while it idles, and turns and grows for a second when it opens.
class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        controller->AddClip("Idle", 0.5F, AnimationClip::Wrap::Loop).Move("Lid", Keys({{0, kUp}})).Signal(0, "Lap");
        controller->AddClip("Open", 1)
            .Turn("Lid", [](float progress) { return kRight * 80.0F * progress; })
            .Drive("", [](SceneObject& target, float progress) { target.SetLocalScale(1 + progress); })
            .Signal(1, "Done")
            .Signal(0.5F, "Halfway");
        // Moves nothing, so the authored pose shows in this state.
        controller->AddClip("Gone", 0);
        controller->AddTransition({.from = "Idle", .to = "Open", .when = Condition::Trigger("Open"), .fade = 0.2F});
        controller->AddTransition(
            {.from = "Open", .to = "Idle", .when = Condition::Bool("Loop", true), .waitsForEnd = true});
        controller->AddTransition({.to = "Gone", .when = Condition::Integer("STATE", 7), .fade = 0});
        animator = chest->AddComponent<Animator>(controller);
        for (const std::string name : {"Lap", "Halfway", "Done"}) {
            animator->On(name).Add([this, name] { heard.push_back(name); });
        }
    }

    // The chest is made before the lid, which is its child, so the order of these members matters.
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    Ref<SceneObject> chest = SceneObject::Create("Chest");
    Ref<SceneObject> lid = chest->CreateChild("Lid", kForward);
    Ref<Animator> animator;
    Lines heard;
};

TEST_F(AnimatorTest, ATransitionFadesIntoTheNextClipAndLetsGoOfWhatThatDoesNotMove) {
    animator->Update(0.1F);
    EXPECT_THAT(lid->LocalPosition(), IsNear(kForward + kUp));
    animator->SetTrigger("Open");
    // Half of the 0.2 s fade: half of the idle lift is left, and the lid shows half of the 8
    // degrees that Open reaches after 0.1 s.
    animator->Update(0.1F);
    EXPECT_THAT(lid->LocalPosition(), IsNear(kForward + kUp * 0.5F));
    EXPECT_NEAR(lid->LocalEulerAngles().x, 4, 0.01F);
    animator->Update(5);
    EXPECT_THAT(lid->LocalPosition(), IsNear(kForward));
    EXPECT_NEAR(lid->LocalEulerAngles().x, 80, 0.01F);
    EXPECT_EQ(chest->LocalScale().x, 2);
}

TEST_F(AnimatorTest, ParametersChooseTheStateAndATriggerIsUsedUp) {
    animator->SetBool("Loop", true);
    animator->SetTrigger("Open");
    RunSeconds(0.9F);
    EXPECT_EQ(animator->StateName(), "Open");
    // The clip ends at 1 s and Loop leads back; a trigger still set would open the chest again.
    RunSeconds(0.3F);
    EXPECT_EQ(animator->StateName(), "Idle");
    animator->SetInteger("STATE", 7);
    RunFrames(1);
    EXPECT_EQ(animator->StateName(), "Gone");
}

TEST_F(AnimatorTest, EventsComeOncePerLapInOrderHoweverLongTheFrame) {
    // Laps of 0.5 s begin at 0, 0.5 and 1, hence three.
    RunSeconds(1.2F);
    animator->Play("Open");
    // One frame now spans the whole clip. Halfway must be heard first although Done was added
    // before it.
    animator->speed = 1000;
    RunFrames(3);
    EXPECT_EQ(heard, (Lines{"Lap", "Lap", "Lap", "Halfway", "Done"}));
}

TEST_F(AnimatorTest, AListenerThatHidesTheObjectEndsTheStateAndItStartsAfresh) {
    animator->On("Halfway").Add(chest, &SceneObject::SetActive, false);
    animator->Play("Open");
    // Open has no transition on this trigger, so it is still pending when the chest is hidden;
    // ending in Idle shows that it was dropped.
    animator->SetTrigger("Open");
    // Long enough to pass Done as well, which must not be heard once the state has ended.
    animator->Update(2);
    EXPECT_EQ(heard, Lines{"Halfway"});
    chest->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, ThePoseHoldsAtSpeedZeroWhenDisabledAndOnAStoppedClock) {
    animator->speed = 0;
    // A quarter of 80 degrees is 20, which has to outlast the three kinds of halt below.
    animator->PlayAt("Open", 0.25F);
    RunFrames(5);
    animator->speed = 1;
    animator->SetEnabled(false);
    RunFrames(5);
    animator->SetEnabled(true);
    Time::SetScale(0);
    RunFrames(5);
    EXPECT_NEAR(lid->LocalEulerAngles().x, 20, 0.01F);

    animator->usesUnscaledTime = true;
    // 15 frames are a quarter of a second, so progress goes from 0.25 to 0.5 and the turn from 20
    // to 40 degrees, although the scale is still 0.
    RunFrames(15);
    EXPECT_NEAR(lid->LocalEulerAngles().x, 40, 0.01F);
}

TEST_F(AnimatorTest, ACopyMovesItsOwnObjectsFromTheAuthoredPose) {
    // Lifts the lid before the copy is made, so a copy that took the current pose for the authored
    // one would fail.
    RunFrames(1);
    const auto copy = Instantiate(animator);
    copy->Play("Gone");
    RunFrames(1);
    EXPECT_THAT(copy->Owner().Child(0)->LocalPosition(), IsNear(kForward));
    EXPECT_THAT(lid->LocalPosition(), IsNear(kForward + kUp));
}

TEST_F(AnimatorTest, AnUnknownStateOrTargetIsReported) {
    const ExpectedLog noState("no state \"Dance\"");
    const ExpectedLog noTarget("no \"Lid\"");
    // Renamed before the first frame, so the clip's target can't be found by its name.
    lid->name = "Top";
    animator->Play("Dance");
    RunFrames(1);
    EXPECT_EQ(animator->StateName(), "Idle");
}

using BodyIKTest = EngineTest;

TEST_F(BodyIKTest, HandsAndHeadAimByTheirWeightsAndNothingBuildsUp) {
    const auto figure = SceneObject::Create("Figure");
    const auto rig = figure->AddComponent<BodyIK>();
    BodyIK::Arm& arm = rig->leftHand;
    arm.shoulder = figure->CreateChild("Shoulder");
    arm.elbow = arm.shoulder->CreateChild("Elbow", -kUp);
    arm.hand = arm.elbow->CreateChild("Hand", -kUp);
    arm.target = figure->CreateChild("Grip", {1, 0, 1});
    rig->lookAt = {figure->CreateChild("Head"), arm.target};

    // Falling weights, three frames each: a turn added on top of the last frame's would show, and
    // weight 0 must give back the rest pose.
    for (const float weight : {1.0F, 0.5F, 0.0F}) {
        arm.positionWeight = arm.rotationWeight = rig->lookAt.weight = weight;
        RunFrames(3);
        EXPECT_THAT(arm.hand->Position(), IsNear(Lerp(Vector3(0, -2, 0), {1, 0, 1}, weight)));
        // At full weight the elbow hangs about 0.71 below the line from shoulder to hand; an arm
        // bent upwards would fail.
        EXPECT_LT(arm.elbow->Position().y, -0.5F);
        EXPECT_THAT(rig->lookAt.head->Forward(), IsNear(Euler(0, 45 * weight, 0) * kForward));
    }

    arm.positionWeight = 1;
    // 9 away from an arm 2 long, so the hand stops at full stretch.
    arm.target->SetPosition({0, 0, 9});
    RunFrames(1);
    EXPECT_THAT(arm.hand->Position(), IsNear(Vector3(0, 0, 2)));
}

}  // namespace
}  // namespace Zelmor
