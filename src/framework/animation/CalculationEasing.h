#pragma once

#include <functional>

namespace Zelmor {

// clang-format off
enum class Ease {
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear, Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on

/// The easing curves as plain functions, for animations that keep their own time.
class CalculationEasing {
public:
    /// Only `Linear` and `Spring` clamp `value` to 0..1.
    using Function = std::function<float(float start, float end, float value)>;

    /// Empty for a number that is no `Ease`.
    static Function GetEasingFunction(Ease ease);
    /// The curve's slope, measured over a short stretch; `value` is clamped to 0..1.
    static Function GetEasingFunctionDerivative(Ease ease);
};

}  // namespace Zelmor
