#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace Zelmor {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// Each tween's target, for `Tween::Kill`, is the component that it is given. The last two are the exception: like
/// the pose tweens they belong to the scene object.
namespace CanvasTween {

Tween Fade(const Ref<CanvasGroup>& group, float alpha, float duration);
Tween Fade(const Ref<Graphic>& graphic, float alpha, float duration);
Tween Tint(const Ref<Graphic>& graphic, Color color, float duration);
Tween FillAmount(const Ref<Image>& image, float amount, float duration);

Tween AnchoredPosition(const Ref<RectTransform>& rectangle, Vector2 position, float duration);
Tween SizeDelta(const Ref<RectTransform>& rectangle, Vector2 delta, float duration);

}  // namespace CanvasTween

}  // namespace Zelmor
