#pragma once

#include <vector>

#include "engine/canvas/layout/Layout.h"
#include "engine/core/Transient.h"

namespace Zelmor {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    Vector2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Padding&) const = default;
};

/// Places its active children, from the top left, and takes over their anchors.
class LayoutGroup : public Layout, public ObjectWatcher {
public:
    Padding GetPadding() const { return padding; }
    void SetPadding(Padding newPadding) { Change(padding, newPadding); }
    /// Where the children stand in spare room: (0, 1) is the top left. The default is the centre.
    void SetChildAlignment(Vector2 newAlignment) { Change(alignment, newAlignment); }

    /// Also makes room for them all, so that a pass allocates nothing.
    void OnChildrenChanged() override;

protected:
    const std::vector<RectTransform*>& CollectChildren();
    Vector2 InnerSize() const { return Rectangle().Size() - padding.Total(); }
    /// The top left corner of a block of this size, as x to the right of and y down from the group's.
    Vector2 AlignedCorner(Vector2 blockSize) const;
    static void PlaceChild(RectTransform& child, Vector2 corner, Vector2 size);

private:
    Padding padding;
    Vector2 alignment{0.5F};
    Transient<std::vector<RectTransform*>> children;
};

/// Among a group's children, leaves its object out.
class IgnoreLayout final : public Component {};

}  // namespace Zelmor
