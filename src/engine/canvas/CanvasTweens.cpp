/*
 * Builds tweens for what a canvas draws. Plain fields, such as a colour or an alpha, go to
 * `Tween::Field` together with the component that holds them. Values that need work on each change
 * go through `Property`, which reads and writes them by getter and setter.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"

namespace Zelmor::CanvasTween {
namespace {

// `target` is what the tween belongs to and `part` is what it changes. They differ for a
// rectangle, whose target is its scene object.
template <class Part, class Value>
Tween Property(const Ref<Object>& target, const Ref<Part>& part, Value (Part::*get)() const, void (Part::*set)(Value),
               Value end, float duration) {
    return Tween::To(
        target, [part, get] { return (*part.*get)(); }, [part, set](Value value) { (*part.*set)(value); }, end,
        duration);
}

}  // namespace

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float duration) {
    return Tween::Field(group, group->alpha, alpha, duration);
}

Tween Fade(const Ref<Graphic>& graphic, float alpha, float duration) {
    return Tween::Field(graphic, graphic->color.a, alpha, duration);
}

Tween Tint(const Ref<Graphic>& graphic, Color color, float duration) {
    return Tween::Field(graphic, graphic->color, color, duration);
}

Tween FillAmount(const Ref<Image>& image, float amount, float duration) {
    // Going through the setter keeps each step clamped to 0..1.
    return Property(image, image, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

Tween AnchoredPosition(const Ref<RectTransform>& rectangle, Vector2 position, float duration) {
    // The setter also moves the object, which writing a field alone would not do.
    return Property(rectangle->Owner(), rectangle, &RectTransform::AnchoredPosition,
                    &RectTransform::SetAnchoredPosition, position, duration);
}

Tween SizeDelta(const Ref<RectTransform>& rectangle, Vector2 delta, float duration) {
    return Property(rectangle->Owner(), rectangle, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, delta,
                    duration);
}

}  // namespace Zelmor::CanvasTween
