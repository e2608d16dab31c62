#pragma once

#include <optional>

#include "engine/canvas/layout/GridLayoutGroup.h"

namespace Zelmor {

/// Sizes a grid's cells so that so many lines and columns fill a rectangle.
class GridSizer : public Component {
public:
    int line = 1;
    int column = 1;
    Ref<GridLayoutGroup> gridLayoutGroup;

protected:
    /// Nothing without a grid, a line or a column.
    std::optional<Vector2> CellSizeIn(const RectTransform& container) const;
};

/// Fills its own rectangle, in every frame.
class DynamicGridLayoutGroup : public GridSizer {
public:
    void FrameStep() override;
};

/// Fits square cells into a container, which is the canvas unless one is set.
class DynamicGridLayoutGroupCanvas : public GridSizer, public ObjectWatcher {
public:
    Ref<RectTransform> containerRectTransform;

    void StartStep() override;
    void OnEnable() override { DOUpdate(); }
    void OnChildrenChanged() override { DOUpdate(); }
    void DOUpdate() const;
};

}  // namespace Zelmor
