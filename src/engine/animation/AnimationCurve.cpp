/*
 * Evaluates a curve through timed keys, each with a slope on either side. The constructor sorts
 * the keys, and everything after relies on that order. Linear and Smooth differ only in the slopes
 * they write into the keys; Evaluate then treats all curves alike, finding the two keys around a
 * time and blending them with one cubic.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Zelmor {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    // Keys at the same time would divide by zero, so they count as level.
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

// Needs a span above zero. Flat keys (0, 0) and (2, 10) at time 0.5 give t = 0.25 and 1.56. If
// both slopes equal the straight one, the terms cancel to a line.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // The parameter of the same name has been moved from, hence the this. Keys at equal times keep
    // their given order.
    std::ranges::stable_sort(this->keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Linear(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    for (std::size_t index = 1; index < curve.keys.size(); ++index) {
        Keyframe& from = curve.keys[index - 1];
        Keyframe& to = curve.keys[index];
        from.outSlope = to.inSlope = Slope(from, to);
    }
    return curve;
}

AnimationCurve AnimationCurve::Smooth(std::vector<Keyframe> keys) {
    // Starts from the straight slopes, which the first and last key keep. A key between takes the
    // slope from its left neighbour to its right: with (0, 0), (1, 4) and (3, 6), the middle one
    // gets 2.
    AnimationCurve curve = Linear(std::move(keys));
    for (std::size_t index = 1; index + 1 < curve.keys.size(); ++index) {
        Keyframe& key = curve.keys[index];
        key.inSlope = key.outSlope = Slope(curve.keys[index - 1], curve.keys[index + 1]);
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later, so where two keys share a time the curve jumps, and at
    // that time has the later key's value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(*std::prev(next), *next, time);
}

}  // namespace Zelmor
