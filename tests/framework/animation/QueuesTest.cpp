/*
 * Checks that routines wait for each other while tweens play side by side, and how each queue's
 * count falls as entries end.
 */
#include "framework/animation/RoutineQueue.h"
#include "framework/animation/TransitionHelper.h"
#include "framework/animation/TweenQueue.h"
#include "framework/components/TXBehaviour.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using QueuesTest = EngineTest;

TEST_F(QueuesTest, RoutinesRunOneAfterAnother) {
    RoutineQueue queue(Spawn<TXBehaviour>());
    std::string order;
    for (const auto& [name, seconds] : {std::pair{'a', 0.5F}, {'b', 0}, {'c', 0.25F}}) {
        queue.EnqueueAction(TransitionHelper::Transition(
            seconds, [](float) {}, [&order, letter = name] { order += letter; }));
    }
    // After 0.4 s a is still running and is not counted; b and c wait.
    RunSeconds(0.4F);
    EXPECT_EQ(queue.Count(), 2);
    RunSeconds(0.5F);
    EXPECT_EQ(order, "abc");
}

TEST_F(QueuesTest, TweensThatEndTogetherLeaveOneAFrameWhateverPlaysBeforeThem) {
    TweenQueue queue(Spawn<TXBehaviour>());
    // The 9 s tween stays at the head, so the two finished ones must leave from behind it. They go
    // in separate frames: two frames take the count from 3 to 2, not 1.
    for (const float seconds : {9.0F, 0.0F, 0.0F}) queue.EnqueueAction(Tween::DelayedCall(seconds, {}));
    RunFrames(2);
    EXPECT_EQ(queue.Count(), 2);
    RunFrames(5);
    EXPECT_EQ(queue.Count(), 1);
}

TEST_F(QueuesTest, AKilledTweenLeavesForItWillNeverComplete) {
    TweenQueue queue(Spawn<TXBehaviour>());
    const Tween waiting = Tween::DelayedCall(9, {});
    queue.EnqueueAction(waiting);
    waiting.Kill();
    RunFrames(2);
    EXPECT_EQ(queue.Count(), 0);
}

}  // namespace
}  // namespace Zelmor
