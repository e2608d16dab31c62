#pragma once

#include <vector>

#include "engine/physics/simulation/Motion.h"
#include "engine/physics/simulation/Recycler.h"

namespace Zelmor {

class ColliderIndex;
class Solver;

/// Moves the bodies that are awake, and lets them fall asleep.
class Dynamics {
public:
    Motion& Add(Rigidbody& body);
    void Remove(Motion& motion);
    void Wake(Motion& motion);
    void Reserve(int bodies);
    int BodyCount() const { return motions.CountInUse(); }
    int AwakeCount() const;

    /// Makes the moves that kinematic bodies were asked for.
    void MoveKinematicBodies(float seconds);
    /// Adds gravity and forces to the simulated bodies, and hands them to the solver.
    void Accelerate(Solver& solver, float seconds);
    /// Moves them by the solved velocities.
    void Integrate(ColliderIndex& index, float seconds);

    /// Shows a body to the solver as something that cannot be pushed.
    static void LoadAsImmovable(Motion& motion, Vector3 velocity = kZero, Vector3 angularVelocity = kZero);

private:
    struct Arrival {
        int depth;
        Rigidbody* body;
        Vector3 position;
        Quaternion rotation;
    };

    static void Weigh(Motion& motion);
    static void Load(Motion& motion, float seconds);
    static bool FallsAsleep(Motion& motion, float seconds);
    static Arrival Travel(const Motion& motion, ColliderIndex& index, float seconds);
    void DropSleepers();

    Recycler<Motion> motions;
    std::vector<Motion*> awake;
    std::vector<Arrival> arrivals;
};

}  // namespace Zelmor
