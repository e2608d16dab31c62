#pragma once

#include "engine/physics/simulation/ColliderIndex.h"
#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/Dynamics.h"
#include "engine/physics/simulation/Joints.h"

namespace Zelmor {

/// All that stands behind `Physics` and its components. This folder's headers show Bullet, and stay inside physics.
class Simulation {
public:
    static Simulation& Get() { return *Physics::Get().simulation; }

    void Step(float seconds);
    void Reserve(int bodies);

    ColliderIndex colliders;
    Dynamics dynamics;
    Joints joints;

private:
    Solver solver;
    ContactEvents events;
    Contacts contacts{solver, events};
};

}  // namespace Zelmor
