/*
 * Keeps a body's settings and velocities, and the record that the dynamics hold for it while it is
 * enabled. OnEnable obtains the record, TakeUpRole sets it up for a kinematic or a simulated body,
 * and OnDisable gives it back. Outside that span the record pointer is null, so methods that can
 * be called at other times check it first. Changes that should disturb a simulated body go through
 * Wake, which refuses kinematic and disabled ones.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

// Keeps the division by mass in AddForce finite.
constexpr float kLeastMass = 1e-6F;

template <class Visit>
void ForEachCollider(const SceneObject& object, const Visit& visit) {
    for (const auto& component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component.Get())) visit(*collider);
    }
    // Goes down through nested objects without stopping at one that has a body of its own.
    for (const auto& child : object.Children()) ForEachCollider(*child, visit);
}

}  // namespace

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the same state again must not reach TakeUpRole, which would throw away the forces
    // gathered for the next step.
    if (std::exchange(isKinematic, kinematic) == kinematic) return;
    // The velocity setters turn kinematic bodies away, so what is left of the old motion has to be
    // cleared here.
    if (kinematic) velocity = angularVelocity = kZero;
    if (*motion) TakeUpRole();
}

void Rigidbody::SetUseGravity(bool use) {
    usesGravity = use;
    Wake();
}

void Rigidbody::SetMass(float newMass) {
    mass = std::max(newMass, kLeastMass);
}

void Rigidbody::SetConstraints(Freeze newConstraints) {
    constraints = newConstraints;
    Wake();
}

void Rigidbody::SetCenterOfMass(Vector3 center) {
    centerOfMass = center;
    if (*motion) (*motion)->isMassStale = true;
    Wake();
}

void Rigidbody::SetVelocity(Vector3 newVelocity) {
    if (isKinematic) return;
    velocity = newVelocity;
    Wake();
}

void Rigidbody::SetAngularVelocity(Vector3 newVelocity) {
    if (isKinematic) return;
    angularVelocity = newVelocity;
    Wake();
}

bool Rigidbody::IsSleeping() const {
    return !*motion || !(*motion)->isAwake;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Wake is also the test for a record: after it answers true, the pointer can be followed.
    if (!Wake()) return;
    if (mode == ForceMode::Force) {
        (*motion)->force += force;
    } else {
        // An impulse of 10 on a mass of 2 adds 5 to the velocity, while a velocity change adds its
        // full amount.
        velocity += mode == ForceMode::Impulse ? force / mass : force;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Wake()) return;
    // A velocity change does not depend on the body's inertia and is added now. The other two are
    // gathered in the record.
    if (mode == ForceMode::VelocityChange) {
        angularVelocity += torque;
    } else {
        (mode == ForceMode::Force ? (*motion)->torque : (*motion)->angularImpulse) += torque;
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
    const Vector3 away = Owner().Position() - center;
    // Measured to the object's origin: 3 away with a radius of 4 leaves a quarter of the force.
    const float share = radius > 0 ? 1 - glm::length(away) / radius : 1;
    if (share <= 0) return;
    // The lift turns the push but does not alter its share, which is already settled.
    const Vector3 direction = Normalized(away + kUp * upwardsModifier);
    // A body exactly at the centre has no direction to be pushed in, so it goes up.
    AddForce((direction == kZero ? kUp : direction) * force * share, mode);
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!isKinematic || !*motion) return Owner().SetPosition(position);
    (*motion)->nextPosition = position;
    // Asks the dynamics directly, since the body's own Wake refuses kinematic bodies.
    Simulation::Get().dynamics.Wake(**motion);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!isKinematic || !*motion) return Owner().SetRotation(rotation);
    (*motion)->nextRotation = rotation;
    Simulation::Get().dynamics.Wake(**motion);
}

void Rigidbody::Teleport(Vector3 position) {
    // A target left in the record would still be waiting for the next step.
    if (*motion) (*motion)->nextPosition.reset();
    Owner().SetPosition(position);
}

void Rigidbody::OnEnable() {
    *motion = &Simulation::Get().dynamics.Add(*this);
    TakeUpRole();
}

void Rigidbody::OnDisable() {
    // The pointer is emptied before Remove runs, so the body already counts as disabled by then.
    Simulation::Get().dynamics.Remove(*std::exchange(*motion, nullptr));
    NoteColliders();
}

void Rigidbody::OnPoseChanged() {
    if (!isKinematic && IsSleeping()) Wake();
}

bool Rigidbody::Wake() {
    if (isKinematic || !*motion) return false;
    Simulation::Get().dynamics.Wake(**motion);
    return true;
}

void Rigidbody::TakeUpRole() {
    // Forces and targets gathered in the earlier role must not act in the new one.
    Motion& record = **motion;
    record.isSimulated = !isKinematic;
    record.isAwake = false;
    record.force = record.torque = record.angularImpulse = kZero;
    record.nextPosition.reset();
    record.nextRotation.reset();
    // Needs the new role to be in the record already. For a kinematic body it does nothing, so
    // that one stays asleep until a move is asked for.
    Wake();
    NoteColliders();
}

void Rigidbody::NoteColliders() const {
    ForEachProxy([](Proxy& proxy) { Simulation::Get().colliders.Note(proxy, Proxy::kBody); });
}

void Rigidbody::ForEachProxy(const std::function<void(Proxy&)>& visit) const {
    ForEachCollider(Owner(), [&](Collider& collider) {
        if (*collider.proxy) visit(**collider.proxy);
    });
}

}  // namespace Zelmor
