/*
 * Keeps a value within its limits, shows it through the anchors of the fill and the handle, and
 * sets it from a finger's x; a press takes the same path as a drag, so the value jumps to the
 * finger at once.
 */
#include "engine/canvas/controls/Slider.h"

#include "engine/canvas/Canvas.h"

namespace Zelmor {

void Slider::SetValueWithoutNotify(float newValue) {
    // NaN leaves the value as it was. Rounding comes before the clamp, so a limit that is not
    // whole can still be the value.
    if (!std::isnan(newValue)) value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);
    const float end = NormalizedValue();
    if (fillRect) fillRect->SetAnchors({0, fillRect->AnchorMin().y}, {end, fillRect->AnchorMax().y});
    if (handleRect) handleRect->SetAnchors({end, handleRect->AnchorMin().y}, {end, handleRect->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    SceneObject& track = handleRect ? *handleRect->Owner().Parent() : Owner();
    if (const auto point = track.GetComponentInParent<Canvas>()->ScreenToLocal(track, event.position)) {
        const Rect rect = RectTransform::Of(track).LocalRect();
        SetNormalizedValue(InverseLerp(rect.min.x, rect.max.x, point->x));
    }
}

}  // namespace Zelmor
