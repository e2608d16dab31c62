#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Zelmor {

/// Children of one size, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(Vector2 size) { Change(cellSize, size); }
    Vector2 Spacing() const { return spacing; }
    /// Negative spacing makes the cells overlap.
    void SetSpacing(Vector2 newSpacing) { Change(spacing, newSpacing); }
    /// 0, the default, is as many as fit.
    void SetColumnCount(int count) { Change(columnCount, count); }

private:
    void Arrange() override;
    int ColumnsFor(int cells) const;

    Vector2 cellSize{100};
    Vector2 spacing;
    int columnCount = 0;
};

}  // namespace Zelmor
