/*
 * Queues raw finger reports and checks which events come out of them, and in which frame. The
 * fixture subscribes to five finger events and writes down their names in order, together with the
 * finger of the latest one. A test queues its reports, runs a frame and compares what was heard
 * during it.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
protected:
    InputTest() {
        Hear(Input::FingerDown(), "down");
        Hear(Input::FingerUpdate(), "update");
        Hear(Input::FingerUp(), "up");
        Hear(Input::FingerTap(), "tap");
        Hear(Input::FingerSwipe(), "swipe");
    }

    void Hear(Input::FingerEvent& event, const std::string& name) {
        event.Add([this, name](const Finger& finger) {
            heard.push_back(name);
            last = finger;
        });
    }

    // Clears first, so the result holds the events of this one frame.
    std::vector<std::string> Frame() {
        heard.clear();
        RunFrames(1);
        return heard;
    }

    Input& input = Input::Get();
    std::vector<std::string> heard;
    Finger last;
};

TEST_F(InputTest, ADoubleClickWithinOneFrameIsTwoTapsEachHeldForAFrame) {
    for (int click = 0; click < 2; ++click) {
        input.QueueDown(0, {5, 5});
        input.QueueUp(0, {5, 5});
    }
    EXPECT_THAT(Frame(), ElementsAre("down", "update"));
    EXPECT_TRUE(Input::IsTouched());
    // The first release was held back a frame, so even the shortest click is seen as touched once;
    // the second press then shares the frame with it.
    EXPECT_THAT(Frame(), ElementsAre("up", "tap", "down", "update"));
    EXPECT_THAT(Frame(), ElementsAre("up", "tap"));
    EXPECT_FALSE(Input::IsTouched());
}

TEST_F(InputTest, EveryHeldFingerUpdatesOnceAFrameWithThatFramesDelta) {
    input.QueueDown(3, {10, 10});
    input.QueueDown(7, {50, 50});
    Frame();
    input.QueueMove(7, {52, 50});
    input.QueueMove(7, {56, 51});
    EXPECT_THAT(Frame(), ElementsAre("update", "update"));
    // Moves within a frame add up: 50 to 52 to 56 gives 6. Finger 7 updates after finger 3, so it
    // is the one left in last.
    EXPECT_EQ(last.ScreenDelta(), Vector2(6, 1));
    EXPECT_THAT(Frame(), ElementsAre("update", "update"));
    EXPECT_EQ(last.ScreenDelta(), Vector2(0, 0));
    // The pointer is finger 3, which went down first, and not the one that moved.
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
}

TEST_F(InputTest, OnlyABriefTouchIsAGesture) {
    struct Case {
        float seconds;
        float distance;
        std::string lastHeard;
    };
    // The limits are only bracketed: a tap may travel 20 but not 200, and a gesture may take 0.1
    // seconds but not 1.
    for (const Case& touch : {Case{0.1F, 20, "tap"}, {0.1F, 200, "swipe"}, {1, 0, "up"}, {1, 200, "up"}}) {
        input.QueueDown(0, {0, 0});
        RunSeconds(touch.seconds);
        input.QueueUp(0, {touch.distance, 0});
        EXPECT_EQ(Frame().back(), touch.lastHeard);
        // No move was queued, so the release itself must carry the final position.
        EXPECT_EQ(last.SwipeDelta(), Vector2(touch.distance, 0));
    }
}

TEST_F(InputTest, LosingFocusCancelsFingersAndTheirLateReportsAreIgnored) {
    input.QueueDown(0, {5, 5});
    Frame();
    engine->SetFocus(false);
    // The touch was brief and still, yet a cancelled finger ends without a tap.
    EXPECT_THAT(Frame(), ElementsAre("up"));
    EXPECT_TRUE(last.isCancelled);

    input.QueueMove(0, {9, 9});
    input.QueueUp(0, {9, 9});
    EXPECT_THAT(Frame(), IsEmpty());
}

}  // namespace
}  // namespace Zelmor
