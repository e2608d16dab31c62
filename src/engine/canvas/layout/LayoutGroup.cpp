/*
 * Provides the steps of a group's pass: collecting children, aligning their block and placing each
 * one. Corners count y downward, anchored positions upward.
 */
#include "engine/canvas/layout/LayoutGroup.h"

namespace Zelmor {

void LayoutGroup::OnChildrenChanged() {
    children->reserve(Owner().Children().size());
    Invalidate();
}

const std::vector<RectTransform*>& LayoutGroup::CollectChildren() {
    // The one list is refilled, so a result holds until the next call.
    children->clear();
    for (const auto& child : Owner().Children()) {
        const auto rectangle = child->GetComponent<RectTransform>();
        if (rectangle && child->IsActiveSelf() && !child->GetComponent<IgnoreLayout>())
            children->push_back(rectangle.Get());
    }
    return *children;
}

Vector2 LayoutGroup::AlignedCorner(Vector2 blockSize) const {
    return Vector2(padding.left, padding.top) + (InnerSize() - blockSize) * Vector2(alignment.x, 1 - alignment.y);
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 corner, Vector2 size) {
    const Vector2 topLeft(0, 1);
    if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) child.SetAnchors(topLeft, topLeft);
    if (child.SizeDelta() != size) child.SetSizeDelta(size);
    // From the top left anchor to the pivot: a corner 10 down, height 40 and pivot 0.5 give -10 -
    // 40 + 20 = -30.
    child.SetAnchoredPosition(Vector2(corner.x, -corner.y - size.y) + size * child.Pivot());
}

}  // namespace Zelmor
