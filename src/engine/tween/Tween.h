#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Bind.h"
#include "engine/core/InlineFunction.h"
#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

namespace Zelmor {

class AnimationCurve;
class SceneObject;

enum class Axis { X, Y, Z };
enum class Loop { Restart, Yoyo, Incremental };
/// Whether a rotation takes the short way to its end, or turns through the full angles given.
enum class Turn { Shortest, Beyond360 };

/// A handle to a value changing over time. A tween plays from the moment it is made, with the out-quad ease, on the
/// scaled clock, on inactive targets too, and is dropped with its target. An empty or stale handle is harmless.
///
///     Tween::Scale(label, 1.1F, 0.65F).Ease(Easing::OutBack).Unscaled().OnComplete(Bind(this, &Label::Hide));
class Tween {
public:
    static constexpr int kEndless = -1;

    /// Puts the value at an eased progress, which may lie outside 0..1. The room, in bytes, holds what the tweens
    /// here capture, so that starting one does not allocate.
    using Apply = InlineFunction<void(float progress), 80>;
    /// Runs when the delay ends, and reads the start value.
    using Begin = InlineFunction<Apply(bool isRelative), 112>;
    /// Takes each value of `Value`; it fits in `Apply` with the ends.
    using Setter = InlineFunction<void(float value), 48>;

    Tween() = default;

    /// What every kind of tween is made from. With an empty `target` it belongs to nobody.
    static Tween Custom(const Ref<Object>& target, float duration, Begin begin);

    /// Any value of `target` that can be added and scaled. `get` and `set` run only while the target lives.
    template <class T, class Get, class Set>
    static Tween To(const Ref<Object>& target, Get get, Set set, T end, float duration) {
        return Custom(target, duration, [get, set, end](bool isRelative) -> Apply {
            const T from = get();
            const T to = isRelative ? from + end : end;
            return [set, from, to](float progress) { set(progress == 1 ? to : LerpUnclamped(from, to, progress)); };
        });
    }

    /// A field of `target`: `Tween::Field(this, boostVector, kZero, 0.25F)`.
    template <class T>
    static Tween Field(const Ref<Object>& target, T& field, std::type_identity_t<T> end, float duration) {
        return To(
            target, [&field] { return field; }, [&field](const T& value) { field = value; }, end, duration);
    }

    /// These two have no target and outlive their caller, so their callbacks are made with `Bind`.
    static Tween Value(float from, float to, float duration, Setter apply);
    static Tween DelayedCall(float delay, Action call);

    static Tween Move(const Ref<SceneObject>& object, Vector3 end, float duration);
    static Tween Move(const Ref<SceneObject>& object, Axis axis, float end, float duration);
    static Tween LocalMove(const Ref<SceneObject>& object, Vector3 end, float duration);
    static Tween LocalMove(const Ref<SceneObject>& object, Axis axis, float end, float duration);
    static Tween Scale(const Ref<SceneObject>& object, Vector3 end, float duration);
    static Tween Scale(const Ref<SceneObject>& object, float end, float duration);
    static Tween Scale(const Ref<SceneObject>& object, Axis axis, float end, float duration);
    /// To Euler angles. A relative rotation always turns through the full angles.
    static Tween Rotate(const Ref<SceneObject>& object, Vector3 end, float duration, Turn turn = Turn::Shortest);
    static Tween LocalRotate(const Ref<SceneObject>& object, Vector3 end, float duration, Turn turn = Turn::Shortest);

    /// To a world position in one arc, `height` above the straight line.
    static Tween Jump(const Ref<SceneObject>& object, Vector3 end, float height, float duration);
    /// From where the object is through up to three world positions, on a Catmull-Rom curve at constant speed.
    static Tween Path(const Ref<SceneObject>& object, std::initializer_list<Vector3> points, float duration);
    /// Both swing about the present value `vibrato` times a second, ever less, and end where they began.
    static Tween PunchScale(const Ref<SceneObject>& object, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween ShakePosition(const Ref<SceneObject>& object, Vector3 strength, float duration, int vibrato = 10);

    /// A timeline that plays other tweens on its own clock, and completes when the last has. It does not loop.
    static Tween Sequence();
    Tween Insert(float at, Tween part) const;
    Tween InsertCall(float at, Action call) const { return Insert(at, DelayedCall(0, std::move(call))); }
    /// After everything inserted so far.
    Tween Append(Tween part) const;
    Tween AppendCall(Action call) const { return Append(DelayedCall(0, std::move(call))); }
    Tween AppendInterval(float seconds) const { return Append(DelayedCall(seconds, {})); }

    Tween Ease(Easing easing) const;
    Tween Ease(const AnimationCurve& curve) const;
    Tween Delay(float seconds) const;
    /// A yoyo counts each leg: there and back is 2.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// The end value is added to the start value.
    Tween Relative() const;
    /// Ignores the game's time scale.
    Tween Unscaled(bool isUnscaled = true) const;
    Tween TimeScale(float scale) const;
    /// Advances after the after-frame steps.
    Tween AfterFrame() const;
    /// Gives it a target: it is killed by that target and dropped with it.
    Tween OwnedBy(const Ref<Object>& target) const;

    /// When the delay ends.
    Tween OnStart(Action call) const;
    Tween OnUpdate(Action call) const;
    /// At the end of every loop.
    Tween OnStepComplete(Action call) const;
    Tween OnComplete(Action call) const;
    /// When it ends without having completed.
    Tween OnKill(Action call) const;

    bool IsActive() const;
    /// Stops it where it is; it does not complete.
    void Kill() const;
    /// A scene object and each of its components are different targets.
    static void Kill(const Ref<Object>& target);
    static void KillAll();
    static bool IsTweening(const Ref<Object>& target);
    /// Applies to every tween, unscaled ones too.
    static void SetGlobalTimeScale(float scale);

    bool operator==(const Tween&) const = default;

private:
    explicit Tween(std::uint64_t id) : id(id) {}

    template <class Change>
    Tween Configure(Change change) const;

    std::uint64_t id = 0;
};

}  // namespace Zelmor
