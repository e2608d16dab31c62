/*
 * Works out a rectangle's size and position from its parent's rectangle, its anchors, pivot and
 * size delta. Every change ends in `Place`, which writes the object's local position and, if the
 * local rectangle changed, refreshes the children and marks layouts as stale. The object can also
 * be moved directly, so the anchored position is checked against the real one when read.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/core/Bounds.h"

namespace Zelmor {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (const auto present = object.GetComponent<RectTransform>()) return *present;
    RectTransform& added = *object.AddComponent<RectTransform>();
    added.Refresh();
    return added;
}

Vector2 RectTransform::AnchoredPosition() const {
    const Vector2 local(Owner().LocalPosition());
    // While nobody has moved the object, the stored value is returned exactly, free of rounding.
    // Otherwise it is derived: a local 130 with the anchor point at 100 gives 30.
    return local == anchorPoint + anchoredPosition ? anchoredPosition : local - anchorPoint;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
    // `anchorPoint` is still the old one here, so `Refresh` reads the old offset and applies it to
    // the new anchors.
    Refresh();
}

void RectTransform::SetPivot(Vector2 newPivot) {
    pivot = newPivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Place(position);
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    sizeDelta = delta;
    Refresh();
}

void RectTransform::SetSize(Vector2 newSize) {
    // Reverses the sum in `Place`. In a parent 400 wide with anchors 0 and 1, a width of 300 needs
    // a delta of -100.
    SetSizeDelta(newSize - ParentRect().Size() * (anchorMax - anchorMin));
}

void RectTransform::Stretch() {
    anchorMin = Vector2(0);
    anchorMax = Vector2(1);
    sizeDelta = {};
    Place({});
}

Rect RectTransform::RectIn(const SceneObject& other) const {
    const Rect own = LocalRect();
    Bounds box;
    for (const float x : {own.min.x, own.max.x}) {
        for (const float y : {own.min.y, own.max.y}) {
            // All four corners are needed, as a rotation can make any of them the outermost.
            box.Include(other.InverseTransformPoint(Owner().TransformPoint({x, y, 0})));
        }
    }
    return {box.min, box.max};
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    // With the world pose kept, the local position is already right for the new parent, so the
    // offset is measured from the new anchor point. Otherwise the old offset is kept and the
    // object moves.
    Place(keptWorldPose ? Vector2(Owner().LocalPosition()) - AnchorPointIn(ParentRect()) : AnchoredPosition());
}

Rect RectTransform::ParentRect() const {
    const auto parent = Owner().Parent();
    const auto rectangle = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rectangle ? rectangle->LocalRect() : Rect{};
}

Vector2 RectTransform::AnchorPointIn(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Place(Vector2 position) {
    SceneObject& object = Owner();
    const Rect parent = ParentRect();
    size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    anchorPoint = AnchorPointIn(parent);
    anchoredPosition = position;
    object.SetLocalPosition({anchorPoint + position, object.LocalPosition().z});

    // Children depend only on this local rectangle, so a mere move stops here, without walking the
    // subtree.
    if (std::exchange(passedOn, LocalRect()) == LocalRect()) return;
    for (const auto& child : object.Children()) {
        if (const auto rectangle = child->GetComponent<RectTransform>()) rectangle->Refresh();
    }
    Layout::InvalidateOn(object);
    if (object.Parent()) Layout::InvalidateOn(*object.Parent());
}

}  // namespace Zelmor
