/*
 * Gives a grid sizer a fixed container and checks the cell size it sets for several numbers of
 * lines and columns.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "shop/cells/DynamicGridLayoutGroup.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using GridSizerTest = EngineTest;

TEST_F(GridSizerTest, SquareCellsFillTheContainerAndAnEmptyGridChangesNothing) {
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    const Ref<RectTransform> container = RectTransform::Of(*canvas->CreateChild("Container"));
    container->SetSizeDelta({900, 500});
    const auto sizer = container->Owner().AddComponent<DynamicGridLayoutGroupCanvas>();
    sizer->gridLayoutGroup = container->Owner().AddComponent<GridLayoutGroup>();
    sizer->containerRectTransform = container;

    struct Case {
        int line;
        int column;
        float side;
    };
    // The side is the smaller of width by columns and height by lines: 900 / 3 = 300 and 500 / 2 =
    // 250 give 250. The cases with a zero expect the 300 left by the case before them, so their
    // order matters.
    for (const Case& each : {Case{2, 3, 250}, {1, 3, 300}, {0, 3, 300}, {2, 0, 300}}) {
        sizer->line = each.line;
        sizer->column = each.column;
        sizer->DOUpdate();
        EXPECT_EQ(sizer->gridLayoutGroup->CellSize(), Vector2(each.side)) << each.line << " by " << each.column;
    }
}

}  // namespace
}  // namespace Zelmor
