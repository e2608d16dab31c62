#pragma once

#include <initializer_list>
#include <vector>

namespace Zelmor {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
};

/// A value over time: cubic between keys, level before the first and after the last, 0 without keys.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A key given as `{time, value}` is flat, so the curve eases in and out of it.
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float value) { return {{0, value}}; }
    /// Straight lines between the keys; their slopes are ignored.
    static AnimationCurve Linear(std::vector<Keyframe> keys);
    /// Flows through the keys without stopping at them; their slopes are ignored.
    static AnimationCurve Smooth(std::vector<Keyframe> keys);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }

private:
    std::vector<Keyframe> keys;
};

}  // namespace Zelmor
