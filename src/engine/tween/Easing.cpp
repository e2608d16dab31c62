/*
 * Maps progress `t` to an eased value by splitting the enum's number into a family and a
 * direction. Only the ease-in curve of each family is written out; the other directions are made
 * by mirroring and halving it. The arithmetic relies on `Easing` listing its families in the order
 * of `Family`, starting at `InSine`.
 */
#include "engine/tween/Easing.h"

#include "engine/core/Scalar.h"

namespace Zelmor {
namespace {

// In the order of `Easing`, where each family has one entry for each direction.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
// These must keep the order of the entries within each family of `Easing`, as the remainder of a
// division picks one.
enum class Direction { In, Out, InOut };
constexpr int kDirections = 3;

// Four pieces of one parabola, each lowest at `middle` with the value `top`. They meet at 1, and
// the last one also ends there: 0.015625 + 0.984375.
float BounceOut(float t) {
    const auto arc = [t](float middle, float top) { return 7.5625F * (t - middle) * (t - middle) + top; };
    constexpr float kUnit = 1 / 2.75F;
    if (t < kUnit) return arc(0, 0);
    if (t < 2 * kUnit) return arc(1.5F * kUnit, 0.75F);
    if (t < 2.5F * kUnit) return arc(2.25F * kUnit, 0.9375F);
    return arc(2.625F * kUnit, 0.984375F);
}

// The curve dips below zero first: with an overshoot of 1.70158, `t` = 0.5 gives about -0.088. It
// still ends at exactly 1 in theory, whatever the overshoot.
float BackIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float ElasticIn(float t) {
    constexpr float kPeriod = 0.3F;
    // The formula alone would start at about -0.0005, not at 0.
    if (t == 0 || t == 1) return t;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float EaseIn(Family family, Direction direction, float t) {
    constexpr float kOvershoot = 1.70158F;
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * kPi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * (t - 1));
        case Family::Circ:
            return 1 - std::sqrt(1 - t * t);
        case Family::Back:
            // An in-out curve halves the height of each part, so the overshoot is enlarged to keep
            // the dip visible.
            return BackIn(t, direction == Direction::InOut ? kOvershoot * 1.525F : kOvershoot);
        case Family::Elastic:
            return ElasticIn(t);
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Easing easing, float t) {
    if (easing == Easing::Linear) return t;
    // Index 7, for example, gives family 7 / 3 = 2, `Cubic`, and direction 7 % 3 = 1, `Out`.
    const int index = static_cast<int>(easing) - static_cast<int>(Easing::InSine);
    const auto family = static_cast<Family>(index / kDirections);
    const auto direction = static_cast<Direction>(index % kDirections);
    if (direction == Direction::In) return EaseIn(family, direction, t);
    if (direction == Direction::Out) return 1 - EaseIn(family, direction, 1 - t);
    // Each half runs the ease-in at double speed and half height. For `Quad`, 0.25 gives 0.5 * 0.5
    // / 2 = 0.125 and 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5F ? EaseIn(family, direction, 2 * t) / 2 : 1 - EaseIn(family, direction, 2 - 2 * t) / 2;
}

}  // namespace Zelmor
