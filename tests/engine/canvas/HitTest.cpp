/*
 * Checks which object a point on the screen hits and what that means for taps. HitAt asks for the
 * topmost target directly, while Tap sends a press through the input queue, so locked groups show
 * up only there. The last test covers the queries that list reachable controls and visible texts.
 */
#include "CanvasTest.h"
#include "content/kit/Containers.h"
#include "engine/canvas/CanvasQueries.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;
using testing::Field;
using HitTest = CanvasTest;

TEST_F(HitTest, SortingOrderComesBeforeTreeOrderAndOverlaysBeforeCameras) {
    const auto first = AddButton(root, "First");
    AddButton(root, "Second");
    EXPECT_EQ(HitAt({0, 0}), "Second");

    // Both buttons cover the centre and the later sibling wins, until a nested canvas of order 1
    // lifts the first above it.
    const auto nested = Kit::NestCanvas(first->Owner(), 1);
    EXPECT_EQ(HitAt({0, 0}), "First");
    const auto raycaster = first->Owner().GetComponent<GraphicRaycaster>();
    raycaster->SetEnabled(false);
    EXPECT_EQ(HitAt({0, 0}), "Second");
    raycaster->SetEnabled(true);
    nested->SetEnabled(false);
    EXPECT_EQ(HitAt({0, 0}), "Second");

    // This canvas has no camera, so it lies over the others in spite of its order of -5.
    AddButton(Kit::AddCanvas({}, "Overlay", {.sortingOrder = -5})->Owner(), "On top");
    EXPECT_EQ(HitAt({0, 0}), "On top");
}

TEST_F(HitTest, GroupsBlockAndLockSeparately) {
    struct Case {
        float alpha;
        bool interactable, blocks, innerIgnores;
        std::string clicked;
    };
    std::string clicked;
    AddButton(root, "Behind")->onClick.Add([&] { clicked = "Behind"; });
    const auto outer = Kit::AddGroup(root, "Outer");
    const auto inner = Kit::AddGroup(outer->Owner(), "Inner");
    AddButton(inner->Owner(), "Front")->onClick.Add([&] { clicked = "Front"; });

    // In turn: a transparent group still takes taps; a locked one swallows them, so nothing is
    // clicked; one that does not block lets them through to the button behind; and an inner group
    // that ignores its parents escapes both the lock and the missing blocking.
    for (const Case& each : {Case{0, true, true, false, "Front"}, Case{1, false, true, false, ""},
                             Case{1, true, false, false, "Behind"}, Case{1, false, false, true, "Front"}}) {
        outer->alpha = each.alpha;
        outer->interactable = each.interactable;
        outer->blocksRaycasts = each.blocks;
        inner->ignoreParentGroups = each.innerIgnores;
        clicked.clear();
        Tap({0, 0});
        EXPECT_EQ(clicked, each.clicked);
    }
}

TEST_F(HitTest, HitsFollowScaleRotationAndClipping) {
    const auto viewport = Kit::AddViewport(root, "Viewport", Anchor().Sized(400));
    SceneObject& bar = AddButton(viewport, "Bar", Anchor().Sized(800, 40))->Owner();
    EXPECT_EQ(HitAt({190, 0}), "Bar");
    // The bar reaches out to 400, but the viewport clips it at 200.
    EXPECT_EQ(HitAt({210, 0}), "");

    // Upright, the bar covers only 20 units to each side of the centre, so 190 to the right now
    // meets the viewport behind it.
    bar.SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(HitAt({190, 0}), "Viewport");
    EXPECT_EQ(HitAt({0, 190}), "Bar");
    bar.SetLocalScale(0);
    EXPECT_EQ(HitAt({0, 0}), "Viewport");
}

TEST_F(HitTest, QueriesListWhatAPlayerCanTapAndRead) {
    Kit::AddButton(root, "Covered", {"UNDER", Anchor::Center()});
    const Kit::Dialog dialog = Kit::AddDialog(root, "Dialog", {});
    Kit::AddButton(dialog.card, "Buy", {"<sprite name=\"CoinUI\">50", Anchor::Center(0, 200).Sized(400, 200)});
    // Not interactable, so it is missing from the reachable controls.
    Kit::AddButton(dialog.card, "Locked", {"", Anchor::Center(0, -200)}).button->interactable = false;
    Kit::AddLabel(dialog.card, "Faded", {"faded"})->color.a = 0;
    // The canvas ends 960 above its centre, so this label is off the screen.
    Kit::AddLabel(dialog.card, "Away", {"away", Anchor::Center(0, 3000)});

    const std::vector<ReachableControl> controls = ReachableControls();
    ASSERT_THAT(controls, ElementsAre(Field(&ReachableControl::name, "Buy")));
    EXPECT_EQ(controls[0].label, "50");
    // The button's centre is 200 above the card's, and half its size is 200 by 100, so its top
    // right corner is at (200, 300).
    EXPECT_THAT(controls[0].screenRect.max, IsNear(OnScreen({200, 300}), 0.1F));
    // A text counts as visible even when its button is covered and cannot be tapped.
    EXPECT_THAT(VisibleTexts(), ElementsAre("UNDER", "50"));
}

}  // namespace

}  // namespace Zelmor
