/*
 * Lays out a scrolling log in a running engine, plays touches on its two bars and compares thumbs,
 * text and scroll position. Layout and input take effect as frames run, so a test changes
 * something, runs a frame and then measures. OnScreen turns a fraction of a part into the screen
 * point that Drag needs.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"
#include "tools/ScrollingTextArea.h"

namespace Zelmor {
namespace {

class ScrollingTextAreaTest : public EngineTest {
protected:
    static Ref<ScrollingTextArea> AddLog() {
        return Spawn<ScrollingTextArea>([](ScrollingTextArea& log) {
            log.height = 300;
            log.xPadding = 20;
            log.yPadding = 40;
        });
    }

    static RectTransform& Part(const Ref<ScrollingTextArea>& log, std::string_view name) {
        return RectTransform::Of(*log->Owner().Find(name));
    }

    /// The log's canvas lies over the screen, a unit to a pixel.
    static Vector2 OnScreen(const RectTransform& part, Vector2 fraction) {
        // A fraction of 0 is the rectangle's minimum and 1 its maximum, so {0.5, 0.98} lies midway
        // across and just below the top.
        const Rect rect = part.LocalRect();
        return Vector2(part.Owner().TransformPoint({glm::mix(rect.min, rect.max, fraction), 0}));
    }

    // Equal ends make a tap. The way is split into ten moves with a frame for each, and the second
    // after the release lets leftover motion end before a test measures.
    void Drag(Vector2 from, Vector2 to) {
        constexpr int kFrames = 10;
        Input::Get().QueueDown(0, from);
        RunFrames(1);
        for (int frame = 1; frame <= kFrames; ++frame) {
            Input::Get().QueueMove(0, glm::mix(from, to, static_cast<float>(frame) / kFrames));
            RunFrames(1);
        }
        Input::Get().QueueUp(0, to);
        RunSeconds(1);
    }

    /// Where the thumb stands in the free part of its track matches where the view stands in the log's page.
    static void ExpectThumbsShow(const Ref<ScrollingTextArea>& log, const std::string& what) {
        // How far the page can scroll on each axis. Both must be above zero for the division
        // below, so the log has to overflow both ways.
        const Vector2 travel = Part(log, "Page").Size() - Part(log, "Area").Size();
        for (const bool isVertical : {false, true}) {
            const int axis = isVertical ? 1 : 0;
            const RectTransform& track = Part(log, isVertical ? "Vertical Scrollbar" : "Horizontal Scrollbar");
            const Rect thumb = RectTransform::Of(*track.Owner().Find("Thumb")).RectIn(track.Owner());
            const Rect rail = track.LocalRect();
            // scrollPosition.y grows downwards but canvas y upwards, so the vertical offset is
            // measured from the top of the rail.
            const float offset = isVertical ? rail.max.y - thumb.max.y : thumb.min.x - rail.min.x;
            EXPECT_NEAR(offset / (rail.Size() - thumb.Size())[axis], log->scrollPosition[axis] / travel[axis], 1e-3F)
                << what;
        }
    }
};

TEST_F(ScrollingTextAreaTest, ALongLineStaysWholeAndScrollsSidewaysOnBarsSizedByTheScreensWidth) {
    for (const Size& screen : {Size(540, 960), Size(960, 540)}) {
        // Takes effect with the new engine that Restart builds from these settings.
        settings.screenSize = screen;
        Restart();
        const Ref<ScrollingTextArea> log = AddLog();
        RunFrames(1);
        log->Append("short", true);
        RunFrames(1);
        EXPECT_FALSE(Part(log, "Horizontal Scrollbar").Owner().IsActiveSelf()) << "a line that fits needs no bar";

        log->Append(std::string(120, 'w') + " the end", true);
        RunFrames(1);
        const RectTransform& area = Part(log, "Area");
        const RectTransform& line = Part(log, "Log");
        EXPECT_LT(line.Height(), 3 * 28) << "two entries on two lines: the long one is not broken";
        EXPECT_GT(line.Width(), area.Width());
        // Both bars go by the screen's width: 0.05 * 540 = 27 and 0.035 * 540 = 18.9 on the tall
        // screen, 48 and 33.6 on the wide one.
        EXPECT_FLOAT_EQ(Part(log, "Vertical Scrollbar").Width(), 0.05F * static_cast<float>(screen.x));
        EXPECT_TRUE(Part(log, "Horizontal Scrollbar").Owner().IsActiveSelf());
        EXPECT_FLOAT_EQ(Part(log, "Horizontal Scrollbar").Height(), 0.035F * static_cast<float>(screen.x));
        EXPECT_EQ(log->scrollPosition.x, 0);

        // Asks for more than there is. The next frame has to bring it back to the furthest
        // position, where the line's end clears the bar by less than 20.
        log->scrollPosition.x = kInfinity;
        RunFrames(1);
        const Rect shown = line.RectIn(area.Owner());
        EXPECT_GT(log->scrollPosition.x, 0);
        EXPECT_LT(shown.max.x, area.LocalRect().max.x - Part(log, "Vertical Scrollbar").Width())
            << "the line's end comes out from under the bar";
        EXPECT_GT(shown.max.x, area.LocalRect().max.x - Part(log, "Vertical Scrollbar").Width() - 2 * 10);
    }
}

TEST_F(ScrollingTextAreaTest, AThumbFollowsTheFingerAndATapBesideItTurnsAPageWithoutDraggingTheText) {
    struct Case {
        const char* what;
        const char* bar;
        bool onThumb;
        Vector2 from;      // in fractions of the thumb, or of the bar
        Vector2 move;      // in pixels; none for a tap
        Vector2 scrolled;  // in pixels; for a drag only its direction counts
    };
    const Ref<ScrollingTextArea> log = AddLog();
    // Forty lines overflow downwards and the long one in the middle overflows sideways, so both
    // thumbs have room to move.
    for (int line = 0; line < 40; ++line) log->Append(line == 20 ? std::string(120, 'w') : "a line", true);
    for (const Case& each : {
             Case{"the vertical thumb dragged up", "Vertical Scrollbar", true, {0.5F, 0.5F}, {0, 60}, {0, -1}},
             {"the horizontal thumb dragged right", "Horizontal Scrollbar", true, {0.5F, 0.5F}, {60, 0}, {1, 0}},
             {"the vertical thumb dragged sideways", "Vertical Scrollbar", true, {0.5F, 0.5F}, {-150, 0}, {0, 0}},
             {"a tap above the vertical thumb", "Vertical Scrollbar", false, {0.5F, 0.98F}, {}, {0, -300}},
             {"a tap right of the horizontal thumb", "Horizontal Scrollbar", false, {0.98F, 0.5F}, {}, {500, 0}},
         }) {
        // Each case starts at the left end and the bottom, which leaves the thumbs room to go
        // right and up and makes the cases independent of each other.
        log->scrollPosition = {0, kInfinity};
        RunFrames(1);
        const Vector2 before = log->scrollPosition;
        const RectTransform& bar = Part(log, each.bar);
        const RectTransform& thumb = RectTransform::Of(*bar.Owner().Find("Thumb"));
        const Vector2 from = OnScreen(each.onThumb ? thumb : bar, each.from);
        const Vector2 thumbBefore = OnScreen(thumb, {0.5F, 0.5F});
        Drag(from, from + each.move);

        const Vector2 scrolled = log->scrollPosition - before;
        if (each.move == Vector2()) {
            // For the tap above the vertical thumb this is 300 upwards, the height that AddLog
            // sets: one full view.
            EXPECT_THAT(scrolled, IsNear(each.scrolled, 0.01F)) << each.what;
        } else {
            EXPECT_EQ(glm::sign(scrolled), each.scrolled) << each.what;
            // Keeps the part of the move that runs along the bar. For the sideways drag, {-150, 0}
            // times (0, 1) is zero, so the vertical thumb must stay where it was.
            const Vector2 along = std::string_view(each.bar) == "Vertical Scrollbar" ? Vector2(0, 1) : Vector2(1, 0);
            EXPECT_THAT(OnScreen(thumb, {0.5F, 0.5F}) - thumbBefore, IsNear(each.move * along, 0.5F)) << each.what;
        }
        ExpectThumbsShow(log, each.what);
    }
}

}  // namespace
}  // namespace Zelmor
