#pragma once

#include <optional>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Rigidbody.h"

namespace Zelmor {

/// The simulation's record of a rigid body on an active object.
struct Motion {
    Rigidbody* body = nullptr;  // null once it has left
    bool isSimulated = false;   // not kinematic
    bool isAwake = false;       // a kinematic one is while it has a move to make
    bool isListed = false;      // among the awake
    bool isMassStale = true;
    float restTime = 0;
    Ref<Rigidbody> joinedTo;
    float massScale = 1;

    Vector3 center = kZero;      // of mass, along the object's axes
    Vector3 unitInertia = kOne;  // for a mass of 1
    float innerRadius = 0;

    Vector3 force = kZero;
    Vector3 torque = kZero;
    Vector3 angularImpulse = kZero;
    std::optional<Vector3> nextPosition;
    std::optional<Quaternion> nextRotation;

    btRigidBody inSolver{0, nullptr, nullptr};  // filled in for each step

    bool IsDriven() const { return isSimulated && isAwake; }
    bool IsAsleep() const { return isSimulated && !isAwake; }
    bool IsSettling() const { return isSimulated && restTime > 0; }
};

}  // namespace Zelmor
