/*
 * Checks how rectangles follow the screen, their parents and their layout groups. Anchored
 * positions are measured from the anchor to the rectangle's centre, with y pointing up, and the
 * expected numbers follow from that. Layout changes settle either in the next frame or at once
 * through Canvases::ForceUpdate.
 */
#include "CanvasTest.h"
#include "content/kit/Containers.h"

namespace Zelmor {
namespace {

using RectTransformTest = CanvasTest;
using LayoutTest = CanvasTest;

TEST_F(RectTransformTest, TheReferenceFitsEveryScreenShape) {
    const auto corner = Kit::AddNode(root, "Corner", Anchor::TopRight(0, 0));
    const auto overlayCorner = Kit::AddNode(Kit::AddCanvas({}, "Overlay")->Owner(), "Corner", Anchor::TopRight(0, 0));
    // The camera shows 5 world units above its centre for 960 canvas units, so the 540 to the
    // right edge are 5 * 540 / 960 = 2.8125.
    EXPECT_THAT(Vector2(corner->Position()), IsAt(2.8125F, 5)) << "valid before the first frame";

    // The smaller ratio of screen to reference sets the scale. At 600 by 800 the height stays 1920
    // and the width grows to 1920 * 600 / 800 = 1440; at 450 by 1050 the width stays 1080 and the
    // height becomes 2520.
    const std::pair<Size, Vector2> cases[] = {{{600, 800}, {1440, 1920}}, {{450, 1050}, {1080, 2520}}};
    for (const auto& [pixels, units] : cases) {
        Screen::Get().Resize(pixels);
        RunFrames(1);
        EXPECT_THAT(canvas->Rectangle().Size(), IsAt(units.x, units.y));
        EXPECT_THAT(canvas->WorldToScreen(corner->Position()), IsNear(Vector2(pixels), 0.1F));
        // On an overlay canvas, world units are pixels.
        EXPECT_THAT(Vector2(overlayCorner->Position()), IsNear(Vector2(pixels), 0.1F));
    }
}

TEST_F(RectTransformTest, AnchoredLocalAndWorldPositionsStayInStep) {
    RectTransform& panel = RectTransform::Of(*Kit::AddNode(root, "Panel", Anchor().Sized(400)));
    const auto child = Kit::AddNode(panel.Owner(), "Child", Anchor::TopLeft(10, 20).Sized(50));
    const RectTransform& rectangle = RectTransform::Of(*child);
    // The panel's top left corner is at (-200, 200); 10 to the right and 20 down from there is
    // (-190, 180).
    EXPECT_THAT(child->LocalPosition(), IsNear({-190, 180, 0}));

    child->SetPosition(kZero);
    EXPECT_THAT(rectangle.AnchoredPosition(), IsAt(200, -200));
    // The anchored position is what survives a resize: the corner moves to (-300, 300), and adding
    // (200, -200) gives (-100, 100).
    panel.SetSize({600, 600});
    EXPECT_THAT(child->LocalPosition(), IsNear({-100, 100, 0}));

    child->SetParent(root, Keep::WorldPose);
    // The child stays at (-100, 100) in the world, now measured from the root's corner at (-540,
    // 960).
    EXPECT_THAT(rectangle.AnchoredPosition(), IsAt(440, -860));
    child->SetParent(panel.Owner(), Keep::LocalPose);
    EXPECT_THAT(rectangle.AnchoredPosition(), IsAt(440, -860));
    // With the anchored position kept, the child moves: (-300, 300) + (440, -860) = (140, -560).
    EXPECT_THAT(CenterOf(child), IsAt(140, -560));
}

TEST_F(RectTransformTest, ACopyOfATemplateStretchesOverItsNewParent) {
    const auto original = SceneObject::CreateTemplate("Page");
    RectTransform::Of(*original).Stretch();
    Kit::AddNode(original, "Footer", Anchor::Bottom(50).Across(100, 40));

    const auto footer = Instantiate(original, {root})->Find("Footer");
    // The size follows the new parent: 1080 less a margin of 40 on both sides is 1000. The centre
    // lies 50 above the bottom edge at -960.
    EXPECT_THAT(RectTransform::Of(*footer).Size(), IsAt(1000, 100));
    EXPECT_THAT(CenterOf(footer), IsAt(0, -910));
}

TEST_F(LayoutTest, AGridSkipsInactiveCellsAndOverlapsWithNegativeSpacing) {
    const auto grid = Kit::AddGrid(root, "Grid", Anchor().Sized(500), 2, {100, 100}, 20);
    std::vector<Ref<SceneObject>> cells;
    cells.reserve(4);
    for (int index = 0; index < 4; ++index) cells.push_back(Kit::AddNode(grid->Owner(), "Cell"));
    cells[1]->SetActive(false);
    Canvases::ForceUpdate();
    // The inactive cell takes no place, so this one moves up to the right column of the first row.
    // Cells of 100 with a gap of 20 are 120 apart, which puts them 60 from the centre.
    EXPECT_THAT(CenterOf(cells[2]), IsAt(60, 60));
    EXPECT_THAT(CenterOf(cells[3]), IsAt(-60, -60));

    grid->SetSpacing({0, -60});
    RunFrames(1);
    // A gap of -60 leaves rows 40 apart, 20 to either side of the centre.
    EXPECT_THAT(CenterOf(cells[3]), IsAt(-50, -20));
}

TEST_F(LayoutTest, AFittedTextResizesTheGroupsAroundItInOnePass) {
    const auto outer = Kit::AddRow(root, "Outer", {}, 10);
    const auto inner = Kit::AddRow(outer->Owner(), "Inner", {}, 10);
    outer->SetFitsContent(true, true);
    inner->SetFitsContent(true, true);
    const auto label = Kit::AddLabel(inner->Owner(), "Label", {"1"});
    label->Owner().AddComponent<TextFitter>();
    const auto icon = Kit::AddNode(outer->Owner(), "Icon", Anchor().Sized(100));
    // Settles the layout for the short text first, so that the single forced update has to carry
    // the change from the label through both rows.
    RunFrames(1);

    label->SetText("1000000");
    Canvases::ForceUpdate();
    // The label, the outer gap of 10 and the icon of 100. The inner row has one child and so no
    // gap to add.
    const float width = label->PreferredSize().x + 110;
    EXPECT_THAT(outer->Rectangle().Size(), IsAt(width, 100));
    EXPECT_THAT(CenterOf(icon), IsAt(width / 2 - 50, 0));
}

}  // namespace

}  // namespace Zelmor
