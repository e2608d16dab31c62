#include "engine/physics/simulation/Simulation.h"

namespace Zelmor {

void Simulation::Step(float seconds) {
    dynamics.MoveKinematicBodies(seconds);
    colliders.Flush();
    contacts.FindNewPairs(colliders);
    contacts.Review(dynamics);
    joints.Connect(dynamics);

    dynamics.Accelerate(solver, seconds);
    joints.HandTo(solver);
    contacts.Update();
    colliders.ForgetChanges();
    solver.Solve(seconds);
    dynamics.Integrate(colliders, seconds);

    events.Deliver();
}

}  // namespace Zelmor
