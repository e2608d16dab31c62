/*
 * Collects the children, derives columns and rows from their count, fits the group around the
 * block and then places each cell by its index.
 */
#include "engine/canvas/layout/GridLayoutGroup.h"

namespace Zelmor {

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*>& cells = CollectChildren();
    const int columns = ColumnsFor(Count(cells));
    // Rounds up: 7 cells in 3 columns take 3 rows.
    const int rows = (Count(cells) + columns - 1) / columns;
    const Vector2 pitch = cellSize + spacing;
    const Vector2 block = cells.empty() ? Vector2() : Vector2(columns, rows) * pitch - spacing;
    FitTo(block + GetPadding().Total());

    const Vector2 corner = AlignedCorner(block);
    for (int index = 0; index < Count(cells); ++index) {
        PlaceChild(*cells[index], corner + Vector2(index % columns, index / columns) * pitch, cellSize);
    }
}

int GridLayoutGroup::ColumnsFor(int cells) const {
    if (columnCount > 0) return columnCount;
    constexpr float kRoundingSlack = 0.01F;
    const float pitch = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one is added first: (320 + 10) / 110 gives 3
    // columns.
    const int fitting = pitch > 0 ? FloorToInt((InnerSize().x + spacing.x + kRoundingSlack) / pitch) : cells;
    return std::max(1, std::min(fitting, cells));
}

}  // namespace Zelmor
