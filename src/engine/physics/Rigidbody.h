#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Transient.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectWatcher.h"

namespace Zelmor {

struct Motion;
struct Proxy;

/// What a simulated body may not do, along and about the world's axes.
enum class Freeze : unsigned {
    None = 0,
    PositionX = 2,
    PositionY = 4,
    PositionZ = 8,
    RotationX = 16,
    RotationY = 32,
    RotationZ = 64,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class ForceMode {
    Force,           ///< Acts for the length of the next step.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< The same, whatever the mass.
};

/// Makes one body of the colliders on and below its object. Physics moves it, or the game does while it is kinematic.
/// Setting the object's pose teleports it. A body that has come to rest, or has fallen far below the world, sleeps
/// until something disturbs it.
class Rigidbody final : public Component, public ObjectWatcher {
public:
    static constexpr bool kOnePerObject = true;

    float drag = 0;  // the share of its speed that it loses in a second
    float angularDrag = 0.05F;
    bool isContinuous = false;  // it cannot pass through thin things, however fast

    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return usesGravity; }
    void SetUseGravity(bool use);
    float Mass() const { return mass; }
    void SetMass(float newMass);
    Freeze Constraints() const { return constraints; }
    void SetConstraints(Freeze newConstraints);
    /// From the object's origin along its axes, unscaled. Until it is set, it is the middle of the solid colliders.
    void SetCenterOfMass(Vector3 center);

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 newVelocity);
    /// In radians a second, about the world's axes.
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 newVelocity);
    bool IsSleeping() const;

    /// All in the world's axes. A kinematic body ignores them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius` (0 for no limit). `upwardsModifier` lowers the point
    /// that the push seems to come from.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    /// A kinematic body gets there in the next step, and carries along what rests on it.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    /// Puts it there now, and forgets a move that was asked for.
    void Teleport(Vector3 position);

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

private:
    friend class ColliderIndex;
    friend class Dynamics;
    friend class Joints;

    /// False if it is not simulated.
    bool Wake();
    void TakeUpRole();
    void NoteColliders() const;
    /// Those of nested bodies too.
    void ForEachProxy(const std::function<void(Proxy&)>& visit) const;

    bool isKinematic = false;
    bool usesGravity = true;
    float mass = 1;
    Freeze constraints = Freeze::None;
    std::optional<Vector3> centerOfMass;
    Vector3 velocity = kZero;
    Vector3 angularVelocity = kZero;
    Transient<Motion*> motion;  // while on an active object
};

}  // namespace Zelmor
