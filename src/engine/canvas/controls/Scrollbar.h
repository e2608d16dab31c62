#pragma once

#include <optional>

#include "engine/canvas/controls/RangeControl.h"

namespace Zelmor {

/// A thumb on a track that shows which part of something longer is in view. A drag from the thumb carries it with the
/// finger; a tap on the track beside it moves it its own length toward the tap, which turns a page. The object needs
/// a graphic to be hit through.
class Scrollbar final : public RangeControl, public IDragHandler {
public:
    /// Bottom to top when true, else left to right.
    bool isVertical = false;
    /// The thumb, whose anchors the bar moves along its parent, the track.
    Ref<RectTransform> handleRect;

    /// The range is 0..1, from the track's start to its end.
    void SetValueWithoutNotify(float newValue) override;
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

    float size = 1;
    std::optional<float> grabbedValue;  // while a finger that went down on the thumb holds it
};

}  // namespace Zelmor
