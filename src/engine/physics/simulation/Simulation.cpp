#include "engine/physics/simulation/Simulation.h"

namespace Zelmor {

void Simulation::Reserve(int bodies) {
    // Near each other: bodies in a heap, and the ground and walls under them. The broken ladders of eleven racers come
    // to 17 a body.
    constexpr int kPairsPerBody = 24;
    colliders.Reserve(bodies);
    dynamics.Reserve(bodies);
    solver.Reserve(bodies, bodies * kPairsPerBody);
    contacts.Reserve(bodies * kPairsPerBody);
    events.Reserve(bodies * kPairsPerBody);
}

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
