/*
 * Fills a clip with its tracks, effects and markers, and makes the eased functions that tracks use
 * as values. The building methods return the clip itself, so calls can be chained. They only
 * record: names are not looked up here, and the functions are stored without being called.
 */
#include "engine/animation/AnimationClip.h"

namespace Zelmor {

AnimationClip& AnimationClip::Move(std::string target, Values offsets) {
    tracks.push_back({std::move(target), Property::Position, std::move(offsets)});
    return *this;
}

AnimationClip& AnimationClip::Turn(std::string target, Values degrees) {
    tracks.push_back({std::move(target), Property::Rotation, std::move(degrees)});
    return *this;
}

AnimationClip& AnimationClip::Scale(std::string target, Values scales) {
    tracks.push_back({std::move(target), Property::Scale, std::move(scales)});
    return *this;
}

AnimationClip& AnimationClip::Drive(std::string target, Effect effect) {
    effects.push_back({std::move(target), std::move(effect)});
    return *this;
}

// Keeps the markers sorted whatever the order of the calls. A marker goes behind those of equal
// progress, so two at 0.5 stay in the order they were added.
AnimationClip& AnimationClip::Signal(float progress, std::string event) {
    markers.insert(std::ranges::upper_bound(markers, progress, {}, &Marker::progress), {progress, std::move(event)});
    return *this;
}

AnimationClip::Values Keys(std::vector<VectorKey> keys) {
    // The function below always returns some key's value or a blend, so it needs one to exist.
    if (keys.empty()) throw std::logic_error("a track needs at least one key");
    return [keys = std::move(keys)](float progress) {
        const auto next = std::ranges::upper_bound(keys, progress, {}, &VectorKey::progress);
        if (next == keys.begin()) return next->value;
        const VectorKey& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        // Here the next key is strictly later, so the span is not zero. Between keys at 0 and 0.6,
        // a progress of 0.15 is a quarter of the way and eases to 0.156 of the change.
        return Lerp(last.value, next->value, glm::smoothstep(last.progress, next->progress, progress));
    };
}

}  // namespace Zelmor
