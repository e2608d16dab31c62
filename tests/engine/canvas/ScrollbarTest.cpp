/*
 * Checks that scrollbars and their view stay in step in both directions. The fixture builds a
 * clipped view with two bars and puts it in the middle of its content. Tests then drag or tap a
 * thumb, its track or the content itself, and compare the view's normalized position with the
 * thumbs' rectangles. A position runs from 0 at the left or bottom to 1 at the right or top.
 */
#include "CanvasTest.h"
#include "content/kit/Containers.h"
#include "engine/canvas/controls/Scrollbar.h"

namespace Zelmor {
namespace {

/// A view of 600 by 600 on content four times as long each way. The vertical bar runs down its right edge, 600 long;
/// the horizontal one along its bottom, 560 long, short of the other.
class ScrollbarTest : public CanvasTest {
protected:
    ScrollbarTest() {
        const auto viewport = Kit::AddViewport(root, "View", Anchor().Sized(600));
        content = Kit::AddNode(viewport, "Content", Anchor::TopLeft(0, 0).Sized(2400, 2400));
        view = viewport->AddComponent<ScrollView>();
        view->content = RectTransform::Of(*content);
        view->SetVerticalScrollbar(AddBar(viewport, true, Anchor::Right(20).Sized(40, 600)));
        view->SetHorizontalScrollbar(AddBar(viewport, false, Anchor::BottomLeft(280, 20).Sized(560, 40)));
        ScrollToMiddle();
    }

    static Ref<Scrollbar> AddBar(const Ref<SceneObject>& viewport, bool isVertical, const Anchor& anchor) {
        // ExpectThumbsShow finds the bars by these names.
        const auto track = Kit::AddImage(viewport, isVertical ? "Vertical" : "Horizontal", nullptr, kWhite, anchor);
        // The track has to receive presses itself for taps beside the thumb to turn pages.
        track->raycastTarget = true;
        const auto bar = track->Owner().AddComponent<Scrollbar>();
        bar->isVertical = isVertical;
        bar->handleRect = Kit::AddImage(track->Owner(), "Thumb", nullptr, kBlack, Anchor::Fill())->Rectangle();
        return bar;
    }

    // Also runs a frame, so that the thumbs have caught up before anything is pressed.
    void ScrollToMiddle() {
        view->SetHorizontalNormalizedPosition(0.5F);
        view->SetVerticalNormalizedPosition(0.5F);
        RunFrames(1);
    }

    /// The thumbs' centres and lengths where the view is at this position and shows this share of the content.
    void ExpectThumbsShow(Vector2 position, Vector2 share, const std::string& what) const {
        const Vector2 lengths = Vector2(560, 600) * share;
        // A thumb travels over the track's length less its own. With a share of 0.25 the vertical
        // one is 150 long and has 450 to travel, so position 0.5 puts its centre at -300 + 75 +
        // 225 = 0.
        const Vector2 centres = Vector2(-300) + lengths / 2.0F + (Vector2(560, 600) - lengths) * position;
        const Rect vertical = RectTransform::Of(*root->Find("Vertical")->Find("Thumb")).RectIn(*root);
        const Rect horizontal = RectTransform::Of(*root->Find("Horizontal")->Find("Thumb")).RectIn(*root);
        EXPECT_THAT(vertical.Center(), IsAt(280, centres.y)) << what;
        EXPECT_THAT(horizontal.Center(), IsAt(centres.x, -280)) << what;
        EXPECT_NEAR(vertical.Size().y, lengths.y, 0.1F) << what;
        EXPECT_NEAR(horizontal.Size().x, lengths.x, 0.1F) << what;
    }

    Ref<SceneObject> content;
    Ref<ScrollView> view;
};

TEST_F(ScrollbarTest, AThumbFollowsTheFingerAndATapBesideItTurnsAPage) {
    struct Case {
        const char* what;
        Vector2 from;
        Vector2 to;
        Vector2 position;  // the view's afterwards, from the middle
    };
    // The content is 2400 long and 600 are in view, which leaves 1800 to scroll; a page is a third
    // of that.
    const float page = 600.0F / 1800;  // of the way that the content can scroll
    // Dragging the vertical thumb by 90 of its 450 units moves the view by 0.2, as does 84 of 420
    // for the horizontal one. Movement across a bar is ignored, and a press on the track that
    // turns into a drag neither pages nor scrolls.
    for (const Case& each : {
             Case{"the vertical thumb dragged up", {280, 0}, {280, 90}, {0.5F, 0.7F}},
             {"the horizontal thumb dragged left", {-20, -280}, {-104, -280}, {0.3F, 0.5F}},
             {"a tap above the vertical thumb", {280, 200}, {280, 200}, {0.5F, 0.5F + page}},
             {"a tap below the vertical thumb", {280, -200}, {280, -200}, {0.5F, 0.5F - page}},
             {"a tap left of the horizontal thumb", {-250, -280}, {-250, -280}, {0.5F - page, 0.5F}},
             {"a tap on the thumb", {280, 0}, {280, 0}, {0.5F, 0.5F}},
             {"a drag across the vertical thumb", {280, 0}, {80, 0}, {0.5F, 0.5F}},
             {"a drag from the track over the thumb", {280, 200}, {280, -200}, {0.5F, 0.5F}},
         }) {
        ScrollToMiddle();
        Drag(each.from, each.to, 10);
        // Leaves time for any coasting, which a scrollbar must not cause.
        RunSeconds(1);
        EXPECT_THAT(view->NormalizedPosition(), IsNear(each.position, 1e-4F)) << each.what;
        ExpectThumbsShow(each.position, Vector2(0.25F), each.what);
    }
}

TEST_F(ScrollbarTest, TheThumbsFollowTheContentAsItIsDraggedAndResized) {
    Drag({0, 100}, {-200, -100}, 10);
    RunSeconds(0.1F);
    const Vector2 coasting = view->NormalizedPosition();
    // Pulling the content left and down shows more of its right and top, so both positions rise.
    EXPECT_GT(coasting.x, 0.5F);
    EXPECT_GT(coasting.y, 0.5F);
    ExpectThumbsShow(coasting, Vector2(0.25F), "coasting");

    RectTransform::Of(*content).SetSize({300, 1200});
    RunSeconds(2);
    // The content is now narrower than the view, so the horizontal thumb fills its track whatever
    // the position. Vertically, 600 of 1200 are in view.
    ExpectThumbsShow(view->NormalizedPosition(), {1, 0.5F}, "resized");
}

}  // namespace
}  // namespace Zelmor
