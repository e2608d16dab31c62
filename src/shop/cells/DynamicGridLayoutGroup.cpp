/*
 * Divides a rectangle, less padding and spacing, evenly among the cells of a grid. One component
 * applies the result as it is in every frame; the other makes the cells square and recalculates on
 * start, on enabling, when children change or on request.
 */
#include "shop/cells/DynamicGridLayoutGroup.h"

#include "engine/canvas/Canvas.h"

namespace Zelmor {

std::optional<Vector2> GridSizer::CellSizeIn(const RectTransform& container) const {
    if (!gridLayoutGroup || line < 1 || column < 1) return {};
    const Vector2 cells(column, line);
    // Three columns have two gaps: with spacing 10 and padding 20 in all, a width of 340 leaves
    // (340 - 40) / 3 = 100.
    const Vector2 gaps = gridLayoutGroup->Spacing() * (cells - 1.0F) + gridLayoutGroup->GetPadding().Total();
    return (container.Size() - gaps) / cells;
}

void DynamicGridLayoutGroup::FrameStep() {
    if (const auto size = CellSizeIn(RectTransform::Of(Owner()))) gridLayoutGroup->SetCellSize(*size);
}

void DynamicGridLayoutGroupCanvas::StartStep() {
    if (!containerRectTransform) containerRectTransform = Owner().GetComponentInParent<Canvas>()->Rectangle();
    DOUpdate();
}

void DynamicGridLayoutGroupCanvas::DOUpdate() const {
    const auto size = containerRectTransform ? CellSizeIn(*containerRectTransform) : std::nullopt;
    if (!size) return;
    // Fixed, because square cells limited by the height would leave room for more in a row.
    gridLayoutGroup->SetColumnCount(column);
    gridLayoutGroup->SetCellSize(Vector2(std::min(size->x, size->y)));
}

}  // namespace Zelmor
