#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Zelmor {

/// A row or a column of children that keep their own sizes.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    /// Negative spacing makes the children overlap.
    void SetSpacing(float newSpacing) { Change(spacing, newSpacing); }
    /// Makes the children of a row as high, and those of a column as wide, as the group.
    void SetStretchesChildren(bool stretches) { Change(stretchesChildren, stretches); }

protected:
    explicit LinearLayoutGroup(int axis) : axis(axis) {}

private:
    void Arrange() override;

    int axis;
    float spacing = 0;
    bool stretchesChildren = false;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace Zelmor
