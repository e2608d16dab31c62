#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace Zelmor {

/// One number over an animation's progress; 0 while switched off.
struct FloatData {
    enum class Method { Curve, PingPong };

    bool toggle = false;
    Method methodChoice = Method::Curve;
    AnimationCurve curve;
    float multiplier = 1;  // of the curve only
    float startValue = 0;
    float endValue = 0;

    static FloatData Along(AnimationCurve curve) { return {.toggle = true, .curve = std::move(curve)}; }
    static FloatData PingPong(float start, float end) {
        return {.toggle = true, .methodChoice = Method::PingPong, .startValue = start, .endValue = end};
    }

    float At(float progress) const {
        if (!toggle) return 0;
        if (methodChoice == Method::Curve) return curve.Evaluate(progress) * multiplier;
        return progress <= 0.5F ? Lerp(startValue, endValue, 2 * progress)
                                : Lerp(endValue, startValue, 2 * progress - 1);
    }
};

struct Vector3Data {
    bool toggle = false;
    FloatData xyzData;  // while on, it drives all three axes
    FloatData xData;
    FloatData yData;
    FloatData zData;

    Vector3 At(float progress) const {
        if (xyzData.toggle) return Vector3(xyzData.At(progress));
        return {xData.At(progress), yData.At(progress), zData.At(progress)};
    }
};

struct RotateData {
    bool toggle = false;
    Vector3 rotate;  // degrees a second
    float multiplier = 1;
};

/// What an `EasedAnimation` plays. Many may share one.
class AnimationData : public Asset {
public:
    Vector3Data position;  // added to the resting position
    Vector3Data rotation;  // added to the resting angles
    Vector3Data scale;     // a factor on the resting scale
    FloatData alpha;
    RotateData rotate;
    float duration = 1;
    float beforeDelay = 0;
    float afterDelay = 0;
    bool loop = false;
    /// The progress of the present phase, as last written by any of its players.
    float percentage = 0;
};

}  // namespace Zelmor
