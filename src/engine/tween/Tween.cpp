/*
 * Makes tweens and changes them through their handles. A handle holds just an id; a setting looks
 * up the state in Tweens, alters it and returns a copy of the handle, so calls chain. The
 * factories here all end in Custom, which adds the state. A sequence is a tween with a list of
 * part ids, and its parts advance through it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

namespace Zelmor {

// Runs `change` at once or not at all, so the lambdas may capture by reference. An empty handle's
// id of 0 is never found, as ids start at 1.
template <class Change>
Tween Tween::Configure(Change change) const {
    if (TweenState* state = Tweens::Get().Find(id)) change(*state);
    return *this;
}

Tween Tween::Custom(const Ref<Object>& target, float duration, Begin begin) {
    TweenState& state = Tweens::Get().Add();
    state.target = target;
    // Kept apart from the reference, which reads as empty once the target dies; the tween would
    // then pass for one that never had a target.
    state.hasTarget = bool(target);
    state.duration = duration;
    state.begin = std::move(begin);
    return Tween(state.id);
}

Tween Tween::Value(float from, float to, float duration, Setter apply) {
    return To(
        nullptr, [from] { return from; }, std::move(apply), to, duration);
}

// The delay is the duration of a tween that applies nothing, and the call is its completion hook,
// so OnComplete on this handle replaces it.
Tween Tween::DelayedCall(float delay, Action call) {
    return Custom(nullptr, delay, {}).OnComplete(std::move(call));
}

Tween Tween::Sequence() {
    return Custom(nullptr, 0, {});
}

// A part's own delay counts from `at`: inserted at 0.5 with delay 0.25 and two loops of 1, it ends
// at 0.75 + 2 = 2.75, and the sequence lasts at least that long. Set the part up first, since
// Delay overwrites the offset and a later change of length is not carried over.
Tween Tween::Insert(float at, Tween part) const {
    return Configure([&](TweenState& sequence) {
        part.Configure([&](TweenState& inserted) {
            inserted.isPart = true;
            inserted.delay += at;
            sequence.parts.push_back(inserted.id);
            sequence.duration = std::max(sequence.duration, inserted.TotalLength());
        });
    });
}

Tween Tween::Append(Tween part) const {
    return Configure([&](TweenState& sequence) { Insert(sequence.duration, part); });
}

Tween Tween::Ease(Easing easing) const {
    return Configure([&](TweenState& state) { state.easing = easing; });
}

Tween Tween::Ease(const AnimationCurve& curve) const {
    return Configure([&](TweenState& state) { state.easeCurve = curve; });
}

Tween Tween::Delay(float seconds) const {
    return Configure([&](TweenState& state) { state.delay = std::max(seconds, 0.0F); });
}

Tween Tween::Loops(int count, Loop kind) const {
    return Configure([&](TweenState& state) {
        state.loops = count;
        state.loopKind = kind;
    });
}

Tween Tween::Relative() const {
    return Configure([](TweenState& state) { state.isRelative = true; });
}

// Has no effect on a part, which moves by its sequence's steps.
Tween Tween::Unscaled(bool isUnscaled) const {
    return Configure([&](TweenState& state) { state.isUnscaled = isUnscaled; });
}

Tween Tween::TimeScale(float scale) const {
    return Configure([&](TweenState& state) { state.timeScale = scale; });
}

Tween Tween::AfterFrame() const {
    return Configure([](TweenState& state) { state.isAfterFrame = true; });
}

Tween Tween::OwnedBy(const Ref<Object>& target) const {
    return Configure([&](TweenState& state) {
        state.target = target;
        state.hasTarget = true;
    });
}

Tween Tween::OnStart(Action call) const {
    return Configure([&](TweenState& state) { state.onStart = std::move(call); });
}

Tween Tween::OnUpdate(Action call) const {
    return Configure([&](TweenState& state) { state.onUpdate = std::move(call); });
}

Tween Tween::OnStepComplete(Action call) const {
    return Configure([&](TweenState& state) { state.onStepComplete = std::move(call); });
}

Tween Tween::OnComplete(Action call) const {
    return Configure([&](TweenState& state) { state.onComplete = std::move(call); });
}

Tween Tween::OnKill(Action call) const {
    return Configure([&](TweenState& state) { state.onKill = std::move(call); });
}

bool Tween::IsActive() const {
    return Tweens::Get().Find(id) != nullptr;
}

void Tween::Kill() const {
    Configure([](TweenState& state) { Tweens::Get().Kill(state); });
}

void Tween::Kill(const Ref<Object>& target) {
    if (target)
        Tweens::Get().KillWhere([id = target.Id()](const TweenState& state) { return state.target.Id() == id; });
}

void Tween::KillAll() {
    Tweens::Get().KillWhere([](const TweenState&) { return true; });
}

// Finished tweens stay in the list until a pass drops them, hence the check. One still in its
// delay counts.
bool Tween::IsTweening(const Ref<Object>& target) {
    return target && std::ranges::any_of(Tweens::Get().tweens, [&](const auto& state) {
               return state->IsActive() && state->target == target;
           });
}

// At 0 every tween stands still, as AdvanceAll passes on only steps above 0.
void Tween::SetGlobalTimeScale(float scale) {
    Tweens::Get().globalTimeScale = scale;
}

}  // namespace Zelmor
