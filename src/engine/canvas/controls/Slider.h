#pragma once

#include "engine/canvas/controls/RangeControl.h"

namespace Zelmor {

/// A value that is dragged from left to right.
class Slider final : public RangeControl, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// The slider moves the anchors of these two across their parents; a finger is measured in the handle's.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    void SetValueWithoutNotify(float newValue) override;
    /// In 0..1 of the range.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    void OnEnable() override { SetValueWithoutNotify(value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
};

}  // namespace Zelmor
