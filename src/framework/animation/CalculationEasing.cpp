/*
 * Builds easing functions that map a start, an end and a progress to a value. Progress picks the
 * curve, by formula for two kinds and otherwise by using the enum value as an index into kCurves,
 * so the table and Ease must keep the same order.
 */
#include "framework/animation/CalculationEasing.h"

#include <array>

#include "engine/core/Scalar.h"
#include "engine/tween/Easing.h"

namespace Zelmor {
namespace {

using enum Easing;

/// In the order of `Ease`. The spring has no twin among the tweens' curves and only holds its place.
constexpr std::array kCurves{InQuad,    OutQuad,    InOutQuad,  InCubic,     OutCubic,    InOutCubic, InQuart,
                             OutQuart,  InOutQuart, InQuint,    OutQuint,    InOutQuint,  InSine,     OutSine,
                             InOutSine, InExpo,     OutExpo,    InOutExpo,   InCirc,      OutCirc,    InOutCirc,
                             Linear,    Linear,     InBounce,   OutBounce,   InOutBounce, InBack,     OutBack,
                             InOutBack, InElastic,  OutElastic, InOutElastic};

// Starts at 0 and ends at 1 but overshoots between: t = 0.5 gives about 1.05. Above 1 the power
// would have a negative base, so t has to be clamped first.
float Spring(float t) {
    const float wobble = std::sin(t * kPi * (0.2F + 2.5F * t * t * t)) * std::pow(1 - t, 2.2F);
    return (wobble + t) * (1 + 1.2F * (1 - t));
}

float Progress(Ease ease, float value) {
    if (ease == Ease::Linear) return Clamp01(value);
    if (ease == Ease::Spring) return Spring(Clamp01(value));
    return Eased(kCurves[static_cast<std::size_t>(ease)], value);
}

}  // namespace

CalculationEasing::Function CalculationEasing::GetEasingFunction(Ease ease) {
    // The cast turns a negative number into a huge one, so this single test rejects both ends.
    if (static_cast<std::size_t>(ease) >= kCurves.size()) return {};
    return [ease](float start, float end, float value) { return LerpUnclamped(start, end, Progress(ease, value)); };
}

CalculationEasing::Function CalculationEasing::GetEasingFunctionDerivative(Ease ease) {
    constexpr float kReach = 1.0F / 1024;
    if (!GetEasingFunction(ease)) return {};
    return [ease](float start, float end, float value) {
        // Keeps both samples within 0..1: a value of 0 is measured between 0 and 1/512.
        const float middle = Clamp(value, kReach, 1 - kReach);
        return (end - start) * (Progress(ease, middle + kReach) - Progress(ease, middle - kReach)) / (2 * kReach);
    };
}

}  // namespace Zelmor
