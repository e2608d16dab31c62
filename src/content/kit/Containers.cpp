/*
 * Builds parents that arrange, clip or scroll the children put in them later. Rows, columns and
 * grids are bare nodes with a layout group, and callers reach the node through its `Owner()`. The
 * scroll list combines a viewport, which clips and takes hits, with a column inside it that the
 * scroll view moves.
 */
#include "content/kit/Containers.h"

#include "engine/canvas/RectMask.h"

namespace Zelmor::Kit {

Ref<HorizontalLayoutGroup> AddRow(Parent parent, std::string name, const Anchor& anchor, float spacing) {
    auto row = AddNode(parent, std::move(name), anchor)->AddComponent<HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    return row;
}

Ref<VerticalLayoutGroup> AddColumn(Parent parent, std::string name, const Anchor& anchor, float spacing) {
    auto column = AddNode(parent, std::move(name), anchor)->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    return column;
}

Ref<GridLayoutGroup> AddGrid(Parent parent, std::string name, const Anchor& anchor, int columns, Vector2 cellSize,
                             float spacing) {
    auto grid = AddNode(parent, std::move(name), anchor)->AddComponent<GridLayoutGroup>();
    grid->SetColumnCount(columns);
    grid->SetCellSize(cellSize);
    grid->SetSpacing(Vector2(spacing));
    return grid;
}

Ref<SceneObject> AddViewport(Parent parent, std::string name, const Anchor& anchor) {
    const auto area = AddImage(parent, std::move(name), nullptr, kClear, anchor);
    // The image is invisible but has to take hits, so that a drag starting between two rows still
    // lands on the viewport.
    area->raycastTarget = true;
    area->Owner().AddComponent<RectMask>();
    return area->Owner();
}

ScrollList AddScrollList(Parent parent, std::string name, const Anchor& anchor, float spacing) {
    ScrollList list{AddViewport(parent, std::move(name), anchor)};
    const auto column = AddColumn(list.object, "Content", Anchor::Top(0).Across(0), spacing);
    // With the pivot on its top edge, the column grows downwards as rows are added; only its
    // height follows the content.
    column->Rectangle().SetPivot({0.5F, 1});
    column->SetStretchesChildren(true);
    column->SetFitsContent(false, true);
    list.content = column->Owner();
    list.view = list.object->AddComponent<ScrollView>();
    list.view->content = column->Rectangle();
    list.view->horizontal = false;
    return list;
}

}  // namespace Zelmor::Kit
