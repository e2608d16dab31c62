/*
 * Drags a finger across a pager and checks the page it settles on, the position of its content and
 * the changes it announces. The fixture starts on page 1, from where it can turn either way. Drag
 * spreads its moves over the given frames, so fewer frames mean a faster swipe, and then waits for
 * the content to settle.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/touch/ScrollRectSwipe.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

/// Four pages, each as wide as the screen.
class ScrollRectSwipeTest : public EngineTest {
protected:
    static constexpr float kPage = 540;

    ScrollRectSwipeTest() {
        const auto canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        const auto view = canvas->CreateChild("View");
        RectTransform::Of(*view).Stretch();
        view->AddComponent<Image>();
        pager = view->AddComponent<ScrollRectSwipe>();
        pager->vertical = false;
        pager->content = RectTransform::Of(*view->CreateChild("Content"));
        // Anchor and pivot lie on the left edge, so page n is in view when the content stands at
        // -540 * n.
        pager->content->SetAnchors({0, 0}, {0, 1});
        pager->content->SetPivot({0, 0.5F});
        pager->content->SetSizeDelta({4 * kPage, 0});
        for (int page = 0; page < 4; ++page) pager->content->Owner().CreateChild("Page");
        pager->ChangePage(1, true);
    }

    void Drag(float distance, int frames) {
        // Starts near the side that leaves the most room, so that even a drag of 500 stays on the
        // screen: 520 - 500 = 20.
        const Vector2 from(distance < 0 ? 520 : 20, 400);
        Input::Get().QueueDown(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames(1);
            Input::Get().QueueMove(0, from + Vector2(distance * frame / frames, 0));
        }
        // Lets the last queued move take effect before the finger lifts.
        RunFrames(1);
        Input::Get().QueueUp(0, from + Vector2(distance, 0));
        RunSeconds(1.5F);
    }

    Ref<ScrollRectSwipe> pager;
};

TEST_F(ScrollRectSwipeTest, ADragEndsOnThePageThatItWasHeadingForAtMostOneAway) {
    struct Case {
        float distance;
        int frames;
        int page;
    };
    // Over 60 frames, 100 pixels fall back to page 1 and 400 turn the page. In 4 frames 200 are
    // enough, though less than half a page, and 500 still turn only one.
    for (const Case& each : {Case{-100, 60, 1}, {-400, 60, 2}, {-200, 4, 2}, {-500, 4, 2}, {200, 4, 0}}) {
        pager->ChangePage(1, true);
        Drag(each.distance, each.frames);
        EXPECT_EQ(pager->CurrentPage, each.page) << each.distance;
        EXPECT_NEAR(pager->content->AnchoredPosition().x, -kPage * each.page, 0.1);
    }
}

TEST_F(ScrollRectSwipeTest, APageOutsideTheViewIsClampedAndAnnounced) {
    std::vector<int> announced;
    pager->OnPageChanged.Add([&](int page) { announced.push_back(page); });
    for (const int page : {7, -1}) pager->ChangePage(page, true);
    // Without sideways paging 7 is announced unclamped, and the content stays on page 0, where -1
    // had put it.
    pager->horizontal = false;
    pager->ChangePage(7);
    EXPECT_THAT(announced, testing::ElementsAre(3, 0, 7)) << "a view that does not page sideways passes it on as asked";
    EXPECT_EQ(pager->content->AnchoredPosition().x, 0);
}

TEST_F(ScrollRectSwipeTest, AViewThatDoesNotPageSidewaysStaysOnItsPageAfterADrag) {
    pager->horizontal = false;
    pager->vertical = true;
    pager->OnPageChanged.Add([](int) { ADD_FAILURE(); });
    Drag(-400, 4);
    EXPECT_EQ(pager->CurrentPage, 1);
    EXPECT_NEAR(pager->content->AnchoredPosition().x, -kPage, 0.1);
}

TEST_F(ScrollRectSwipeTest, ALockedPagerIgnoresTheWholeDrag) {
    Drag(-400, 4);
    pager->m_Interactable = false;
    pager->OnPageChanged.Add([](int) { ADD_FAILURE(); });
    // Unlocked, this drag would have gone from page 2 to page 3.
    Drag(-400, 4);
    EXPECT_NEAR(pager->content->AnchoredPosition().x, -2 * kPage, 0.1);
}

TEST_F(ScrollRectSwipeTest, AStoppedClockMakesNoFlick) {
    Time::SetScale(0);
    // The same drag reaches page 2 while the clock runs. With no time passing it counts as no
    // flick, and 200 pixels alone are too few.
    Drag(-200, 4);
    EXPECT_EQ(pager->CurrentPage, 1);
}

}  // namespace
}  // namespace Zelmor
