/*
 * Maps a value in 0..1 to the anchors of a thumb on its track, and finger positions back to
 * values. `OnPotentialDrag` notes the value if the finger lands on the thumb, and `OnDrag` adds
 * the finger's path to it; without that note a drag does nothing. A click beside the thumb turns a
 * page instead.
 */
#include "engine/canvas/controls/Scrollbar.h"

#include "engine/canvas/Canvas.h"

namespace Zelmor {

void Scrollbar::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    ShowThumb();
}

void Scrollbar::SetSize(float share) {
    size = Clamp01(share);
    ShowThumb();
}

void Scrollbar::OnPotentialDrag(const PointerEvent& event) {
    grabbedValue.reset();
    // An empty side does not equal 0, so a point that cannot be placed on the track grabs nothing.
    if (SideOfThumb(event.position) == 0) grabbedValue = value;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!grabbedValue || !IsInteractable()) return;
    const auto from = AlongTrack(event.pressPosition);
    const auto to = AlongTrack(event.position);
    const float freeLength = Track().Size()[Axis()] * (1 - size);
    // The whole path since the press is added to the grabbed value. On a track of 200 with a size
    // of 0.25, 150 is free, so 30 adds 0.2.
    if (from && to && freeLength > 0) SetValue(*grabbedValue + (*to - *from) / freeLength);
}

void Scrollbar::OnPointerClick(const PointerEvent& event) {
    if (!IsInteractable() || size >= 1) return;
    // A size of 0.25 gives a page of 1/3, which moves the thumb by 1/3 of the free 0.75: its own
    // length.
    const float page = size / (1 - size);  // the length in view, over the length that can be scrolled
    if (const auto side = SideOfThumb(event.position)) SetValue(value + static_cast<float>(*side) * page);
}

void Scrollbar::OnDisable() {
    Control::OnDisable();
    grabbedValue.reset();
}

std::optional<float> Scrollbar::AlongTrack(Vector2 screenPoint) const {
    if (!handleRect) return std::nullopt;
    const auto point = Owner().GetComponentInParent<Canvas>()->ScreenToLocal(Track().Owner(), screenPoint);
    if (!point) return std::nullopt;
    return (*point)[Axis()];
}

std::optional<int> Scrollbar::SideOfThumb(Vector2 screenPoint) const {
    const auto point = AlongTrack(screenPoint);
    if (!point) return std::nullopt;
    const Rect thumb = handleRect->RectIn(Track().Owner());
    if (*point < thumb.min[Axis()]) return -1;
    return *point > thumb.max[Axis()] ? 1 : 0;
}

void Scrollbar::ShowThumb() const {
    if (!handleRect) return;
    // The value 1 has to put the thumb's end, not its start, at the track's end.
    const float start = value * (1 - size);
    Vector2 min = handleRect->AnchorMin();
    Vector2 max = handleRect->AnchorMax();
    min[Axis()] = start;
    max[Axis()] = start + size;
    handleRect->SetAnchors(min, max);
}

}  // namespace Zelmor
