/*
 * Fills in missing widget sizes and writes an anchor to a rectangle.
 */
#include "content/kit/Anchor.h"

#include "engine/canvas/RectTransform.h"

namespace Zelmor {

Anchor Anchor::OrSized(float width, float height) const {
    const auto along = [this](int axis, float usual) {
        // `Top(200)` takes the usual width, but `Top(200).Across(90)` keeps 0 because it stretches
        // across its parent.
        return min[axis] == max[axis] && sizeDelta[axis] == 0 ? usual : sizeDelta[axis];
    };
    return Sized(along(0, width), along(1, height));
}

void Anchor::ApplyTo(RectTransform& rectangle) const {
    rectangle.SetAnchors(min, max);
    rectangle.SetSizeDelta(sizeDelta);
    rectangle.SetAnchoredPosition(position);
}

}  // namespace Zelmor
