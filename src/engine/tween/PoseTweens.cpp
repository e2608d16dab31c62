/*
 * Starts the tweens that move, scale and turn a scene object. A pair of member pointers picks the
 * vector to drive, so positions, scales and angles share the same helpers. Vectors and single axes
 * go through Tween::To, while turns use Tween::Custom because their change depends on the way
 * round. The closures hold the object by plain reference and rely on it being the tween's target.
 */
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zelmor {
namespace {

/// One of a scene object's vectors.
struct Channel {
    Vector3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vector3);
};

constexpr Channel kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Channel kAngles{&SceneObject::EulerAngles, &SceneObject::SetEulerAngles};
constexpr Channel kLocalAngles{&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles};

Tween Whole(SceneObject& object, Channel channel, Vector3 end, float duration) {
    const auto get = [&object, channel] { return (object.*channel.get)(); };
    const auto set = [&object, channel](Vector3 value) { (object.*channel.set)(value); };
    return Tween::To(object, get, set, end, duration);
}

Tween OneAxis(SceneObject& object, Channel channel, Axis axis, float end, float duration) {
    // Relies on Axis listing X, Y and Z in that order, which gives 0, 1 and 2.
    const int index = static_cast<int>(axis);
    const auto get = [&object, channel, index] { return (object.*channel.get)()[index]; };
    // Reads the whole vector afresh on each step, so that tweens on other axes of the object can
    // run at once. With a vector kept from the start, an X tween would undo the progress of a Y
    // tween.
    const auto set = [&object, channel, index](float value) {
        Vector3 whole = (object.*channel.get)();
        whole[index] = value;
        (object.*channel.set)(whole);
    };
    return Tween::To(object, get, set, end, duration);
}

// From 350 to 10 degrees, Beyond360 gives -340 and Shortest gives 20. Each axis is worked out by
// itself.
Vector3 TurnBetween(Vector3 from, Vector3 to, Turn turn) {
    if (turn == Turn::Beyond360) return to - from;
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

Tween Turning(SceneObject& object, Channel channel, Vector3 end, float duration, Turn turn) {
    return Tween::Custom(object, duration, [&object, channel, end, turn](bool isRelative) -> Tween::Apply {
        const Vector3 from = (object.*channel.get)();
        // A relative end is itself the change, so `turn` plays no part: 720 makes two full turns.
        const Vector3 change = isRelative ? end : TurnBetween(from, end, turn);
        // Counts from the stored start, not from angles read back, so steps do not build on each
        // other.
        return [&object, channel, from, change](float progress) { (object.*channel.set)(from + change * progress); };
    });
}

}  // namespace

Tween Tween::Move(const Ref<SceneObject>& object, Vector3 end, float duration) {
    return Whole(*object, kPosition, end, duration);
}

Tween Tween::Move(const Ref<SceneObject>& object, Axis axis, float end, float duration) {
    return OneAxis(*object, kPosition, axis, end, duration);
}

Tween Tween::LocalMove(const Ref<SceneObject>& object, Vector3 end, float duration) {
    return Whole(*object, kLocalPosition, end, duration);
}

Tween Tween::LocalMove(const Ref<SceneObject>& object, Axis axis, float end, float duration) {
    return OneAxis(*object, kLocalPosition, axis, end, duration);
}

Tween Tween::Scale(const Ref<SceneObject>& object, Vector3 end, float duration) {
    return Whole(*object, kScale, end, duration);
}

Tween Tween::Scale(const Ref<SceneObject>& object, float end, float duration) {
    return Scale(object, Vector3(end), duration);
}

Tween Tween::Scale(const Ref<SceneObject>& object, Axis axis, float end, float duration) {
    return OneAxis(*object, kScale, axis, end, duration);
}

Tween Tween::Rotate(const Ref<SceneObject>& object, Vector3 end, float duration, Turn turn) {
    return Turning(*object, kAngles, end, duration, turn);
}

Tween Tween::LocalRotate(const Ref<SceneObject>& object, Vector3 end, float duration, Turn turn) {
    return Turning(*object, kLocalAngles, end, duration, turn);
}

}  // namespace Zelmor
