/*
 * Measures the children along and across the axis, fits the group to them, then walks along the
 * axis placing each. The second pass reads the group's size, so `FitTo` must come first.
 */
#include "engine/canvas/layout/LinearLayoutGroup.h"

namespace Zelmor {

void LinearLayoutGroup::Arrange() {
    const std::vector<RectTransform*>& members = CollectChildren();
    const int across = 1 - axis;
    Vector2 block;
    for (const RectTransform* child : members) {
        block[axis] += child->Size()[axis] + (child == members.front() ? 0 : spacing);
        block[across] = std::max(block[across], child->Size()[across]);
    }
    FitTo(block + GetPadding().Total());

    float next = AlignedCorner(block)[axis];
    for (RectTransform* child : members) {
        Vector2 size = child->Size();
        if (stretchesChildren) size[across] = InnerSize()[across];
        // Aligns each child across by its own size; along the axis the running position replaces
        // the result.
        Vector2 corner = AlignedCorner(size);
        corner[axis] = next;
        PlaceChild(*child, corner, size);
        next += size[axis] + spacing;
    }
}

}  // namespace Zelmor
