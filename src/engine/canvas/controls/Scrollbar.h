#pragma once

#include <optional>

#include "engine/canvas/controls/Control.h"
#include "engine/core/Event.h"

namespace Zelmor {

/// A thumb on a track that shows which part of something longer is in view. A drag from the thumb carries it with the
/// finger; a tap on the track beside it moves the view a page, its own length, toward the tap. The object needs a
/// graphic to be hit through.
class Scrollbar final : public Control, public IDragHandler {
public:
    /// Bottom to top when true, else left to right.
    bool isVertical = false;
    /// The thumb, whose anchors the bar moves along its parent, the track.
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    /// In 0..1, from the track's start to its end.
    float Value() const { return value; }
    /// Clamps to 0..1, and notifies only on a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The share of the track that the thumb covers, in 0..1.
    float Size() const { return size; }
    void SetSize(float share);

    void OnEnable() override { ShowThumb(); }
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;

private:
    int Axis() const { return isVertical ? 1 : 0; }
    RectTransform& Track() const { return RectTransform::Of(*handleRect->Owner().Parent()); }
    /// In the track's space, along the axis.
    std::optional<float> AlongTrack(Vector2 screenPoint) const;
    /// -1 before the thumb, 0 on it, 1 beyond it.
    std::optional<int> SideOfThumb(Vector2 screenPoint) const;
    void ShowThumb() const;

    float value = 0;
    float size = 1;
    std::optional<float> grabbedValue;  // while a finger that went down on the thumb holds it
};

}  // namespace Zelmor
