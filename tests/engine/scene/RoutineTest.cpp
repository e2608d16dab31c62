/*
 * Starts coroutines on a component and compares the frame numbers they note when their waits end.
 * Routines and tasks go through the same helpers, so the tests differ in the kind of wait, the
 * time scale and what happens to the host meanwhile. Half a second is 30 frames here.
 */
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

struct Host : Component {
    Routine NoteAfter(Wait wait) {
        co_await wait;
        frames.push_back(Time::FrameCount());
    }

    Routine EveryKindOfWait() {
        co_await NoteAfter(Frames(0));
        co_await NoteAfter(NextFrame());
        co_await NoteAfter(EndOfFrame());
        co_await NoteAfter(Seconds(0.5F));
        co_await NoteAfter(RealSeconds(0));
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine CallAFailingRoutine() {
        co_await Fail();
        frames.push_back(-1);
    }

    std::vector<std::int64_t> frames;
};

class RoutineTest : public EngineTest {
protected:
    Ref<Host> host = Spawn<Host>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndWaitsExactly) {
    const RoutineHandle routine = host->StartRoutine(host->EveryKindOfWait());
    RunSeconds(1);
    // Frames(0) ends at once in frame 0, and the end of frame 1 is still frame 1. Half a second
    // from there is frame 31, and even a real wait of 0 takes one frame more.
    EXPECT_THAT(host->frames, testing::ElementsAre(0, 1, 1, 31, 32));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, OnlyScaledWaitsStandStillAtTimeScaleZero) {
    Time::SetScale(0);
    host->StartRoutine(host->NoteAfter(Seconds(0.1F)));
    host->StartRoutine(host->NoteAfter(RealSeconds(0.5F)));
    RunSeconds(1);
    EXPECT_THAT(host->frames, testing::ElementsAre(30));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotTasks) {
    host->StartRoutine(host->NoteAfter(Frames(1)));
    host->StartTask(host->NoteAfter(Frames(2)));
    const RoutineHandle longTask = host->StartTask(host->NoteAfter(Frames(9)));
    host->Owner().SetActive(false);
    const ExpectedLog expected("cannot start a routine");
    // Refused because the host is inactive. Had it run, Frames(0) would have noted frame 0 at
    // once; reactivation does not start it later either.
    host->StartRoutine(host->NoteAfter(Frames(0)));
    host->Owner().SetActive(true);
    RunFrames(3);
    EXPECT_THAT(host->frames, testing::ElementsAre(2));
    // Destroying the host does end its tasks, unlike deactivating it.
    DestroyImmediate(host);
    EXPECT_FALSE(longTask.IsRunning());
}

// The second routine takes over the entry and the frame of the first, which has ended.
TEST_F(RoutineTest, ARoutineInAReusedPlaceRunsAfreshAndTheEndedOneStaysEnded) {
    const RoutineHandle first = host->StartRoutine(host->NoteAfter(Frames(1)));
    RunFrames(2);
    const RoutineHandle second = host->StartRoutine(host->NoteAfter(Frames(2)));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    RunFrames(3);
    // The second starts in frame 2 and waits its full two frames, so nothing of the first one's
    // wait carries over.
    EXPECT_THAT(host->frames, testing::ElementsAre(1, 4));
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(RoutineTest, AFailureEndsTheCallingRoutineAndIsLogged) {
    const ExpectedLog expected("broken");
    // The exception passes through the co_await into the caller, so the -1 after it is not noted.
    host->StartRoutine(host->CallAFailingRoutine());
    RunFrames(2);
    EXPECT_TRUE(host->frames.empty());
}

}  // namespace
}  // namespace Zelmor
