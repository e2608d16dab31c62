/*
 * Runs tweens for exact lengths of time and compares the object's pose with values worked out by
 * hand. Callbacks append a word to the notes, which shows both that they ran and in what order.
 * Clocks, loops, kills and sequences are covered, along with moves, turns, paths, punches and
 * shakes.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class TweenTest : public EngineTest {
protected:
    Action Note(const std::string& what) {
        return [this, what] { notes += what + ' '; };
    }
    float X() const { return object->LocalPosition().x; }

    Ref<SceneObject> object = SceneObject::Create("Object");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndEasesOutQuad) {
    Tween::LocalMove(object, Axis::X, 14, 1).Delay(0.5F).OnStart(Note("start")).OnComplete(Note("done"));
    RunSeconds(0.25F);
    // Moved during the delay, so the tween must start from 10, not 0, and leave y alone. An
    // inactive object is still tweened.
    object->SetLocalPosition({10, 7, 0});
    object->SetActive(false);
    RunSeconds(0.75F);
    // Half the duration is done: 1 - 0.5 * 0.5 = 0.75 of the way from 10 to 14 is 13.
    EXPECT_THAT(object->LocalPosition(), IsNear({13, 7, 0}));
    RunSeconds(0.5F);
    EXPECT_EQ(X(), 14);
    EXPECT_EQ(notes, "start done ");
    EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(TweenTest, Loops) {
    struct Case {
        Loop kind;
        float afterOneAndAQuarter;
        float atTheEnd;
    };
    // A quarter into the second loop, Restart is at 1 again, Yoyo is on its way back at 4 - 1 = 3,
    // and Incremental goes on from 4 to 5.
    for (const Case& each : {Case{Loop::Restart, 1, 4}, Case{Loop::Yoyo, 3, 0}, Case{Loop::Incremental, 5, 8}}) {
        object->SetLocalPosition(kZero);
        const Tween tween = Tween::LocalMove(object, kRight * 4.0F, 1).Ease(Easing::Linear).Loops(2, each.kind);
        RunSeconds(1.25F);
        EXPECT_NEAR(X(), each.afterOneAndAQuarter, 1e-3);
        RunSeconds(0.75F);
        EXPECT_NEAR(X(), each.atTheEnd, 1e-3);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, AKillDoesNotCompleteAndIsSafeInsideACallback) {
    // Made first, so it kills the victim before that can complete, although the victim has no
    // duration.
    Tween::DelayedCall(0, Tween::KillAll);
    const Tween victim = Tween::Scale(object, 2, 0).OnComplete(Note("done")).OnKill([this] {
        notes += "killed ";
        Tween::DelayedCall(0, Note("spared"));
    });
    RunFrames(2);
    // The handle is already dead, so OnKill does not run twice. The call added during KillAll
    // escapes it.
    victim.Kill();
    EXPECT_EQ(notes, "killed spared ");
    EXPECT_EQ(object->LocalScale(), kOne);
}

TEST_F(TweenTest, EndsWithItsOwnTargetOnly) {
    const auto other = SceneObject::Create("Other");
    const Tween killed = Tween::Scale(object, 2, 1);
    const Tween dropped = Tween::Scale(other, 2, 1).OnComplete(Note("done"));
    Tween::DelayedCall(1, Note("unowned"));
    Tween::Kill(object);
    EXPECT_FALSE(killed.IsActive());
    EXPECT_TRUE(dropped.IsActive());
    Destroy(other);
    RunSeconds(1);
    EXPECT_EQ(notes, "unowned ");
}

TEST_F(TweenTest, OnlyUnscaledTweensGoOnWhileTimeStandsStill) {
    Time::SetScale(0);
    Tween::DelayedCall(0.1F, Note("scaled"));
    Tween::DelayedCall(0.1F, Note("real")).Unscaled();
    RunSeconds(1);
    EXPECT_EQ(notes, "real ");
}

TEST_F(TweenTest, ASequencePlaysItsPartsOnItsOwnClock) {
    Time::SetScale(0);
    // The second move reads its start when its turn comes: from 4 to 2, halfway at 0.75 s, is 3.
    // InsertCall counts from the start of the sequence.
    Tween::Sequence()
        .Append(Tween::LocalMove(object, Axis::X, 4, 0.5F))
        .Append(Tween::LocalMove(object, Axis::X, 2, 0.5F).Ease(Easing::Linear))
        .InsertCall(0.6F, Note("call"))
        .OnComplete(Note("done"))
        .Unscaled();
    RunSeconds(0.75F);
    EXPECT_NEAR(X(), 3, 1e-3);
    RunSeconds(0.25F);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(notes, "call done ");
}

TEST_F(TweenTest, RotatesTheShortWayUnlessAskedForTheFullTurn) {
    // The short way to 270 is 90 backwards, so half of it is -45, read as 315.
    for (const auto& [turn, halfway] : {std::pair{Turn::Shortest, 315.0F}, std::pair{Turn::Beyond360, 135.0F}}) {
        object->SetRotation(kNoRotation);
        Tween::Rotate(object, {0, 270, 0}, 1, turn).Ease(Easing::Linear);
        RunSeconds(0.5F);
        EXPECT_NEAR(object->EulerAngles().y, halfway, 0.01);
        // Each tween is only half done and would go on turning the object in the next case.
        Tween::KillAll();
    }
}

TEST_F(TweenTest, APathIsWalkedAtConstantSpeedHoweverItsPointsAreSpaced) {
    Tween::Path(object, {{2, 0, 0}, {10, 0, 0}}, 1).Ease(Easing::Linear);
    RunSeconds(0.5F);
    // The path is 10 long, so half the time gives 5; equal time for each segment would give 2.
    EXPECT_NEAR(X(), 5, 0.05);
    RunSeconds(0.5F);
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, APunchAndAShakeEndWhereTheyBegan) {
    Tween::PunchScale(object, Vector3(0.2F), 0.4F);
    Tween::ShakePosition(object, kUp, 0.4F);
    RunSeconds(0.1F);
    EXPECT_THAT(object->LocalScale(), IsNear(Vector3(1.2F)));
    EXPECT_NE(object->LocalPosition().y, 0);
    RunSeconds(0.3F);
    EXPECT_THAT(object->LocalScale(), IsNear(kOne));
    EXPECT_THAT(object->LocalPosition(), IsNear(kZero));
}

}  // namespace
}  // namespace Zelmor
