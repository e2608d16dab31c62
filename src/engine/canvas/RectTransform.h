#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/ObjectWatcher.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {

/// An object's rectangle, hung in its parent's. Anchors and the pivot are fractions from the bottom left; the object's
/// position is where the pivot is. Anchored, local and world positions stay in step, whichever is written, on inactive
/// objects and templates too.
class RectTransform final : public Component, public ObjectWatcher {
public:
    static constexpr bool kOnePerObject = true;

    /// The object's own, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    /// The pivot's distance from the anchors.
    Vector2 AnchoredPosition() const;
    /// How much larger it is than the span of its anchors; so its size, where they are one point.
    Vector2 SizeDelta() const { return sizeDelta; }

    /// Each of these keeps the values of the others.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 newPivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);

    Vector2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    /// Whatever the anchors are.
    void SetSize(Vector2 newSize);
    /// Fills the parent.
    void Stretch();

    /// In the object's own space.
    Rect LocalRect() const { return {-pivot * size, (1.0F - pivot) * size}; }
    /// The box around it in another object's space.
    Rect RectIn(const SceneObject& other) const;

    void OnCreated() override { Refresh(); }
    void OnParentChanged(bool keptWorldPose) override;

private:
    Rect ParentRect() const;
    Vector2 AnchorPointIn(const Rect& parent) const;
    void Refresh() { Place(AnchoredPosition()); }
    void Place(Vector2 position);

    Vector2 anchorMin{0.5F};
    Vector2 anchorMax{0.5F};
    Vector2 pivot{0.5F};
    Vector2 sizeDelta{100};

    Vector2 size{100};
    Rect passedOn;             // the local rectangle as the children know it
    Vector2 anchorPoint;       // in the parent's space
    Vector2 anchoredPosition;  // holds until somebody moves the object
};

}  // namespace Zelmor
