#pragma once

#include <array>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/simulation/Proxy.h"

namespace Zelmor {

/// Bullet's contact points and impulse solver, without its world: only what is awake and near costs anything, and
/// nothing depends on where things lie in memory.
class Solver {
public:
    /// What is kept from step to step for two colliders that push each other.
    struct Memory {
        btCollisionAlgorithm* algorithm = nullptr;
        std::array<const btRigidBody*, 2> bodies{};
        bool isEmpty = false;  // of points, after the last step
    };

    Solver();

    /// Finds the contact points of two colliders for this step's `Solve`, and gives the least distance among them.
    float Collide(Proxy& a, Proxy& b, Memory& memory);
    void Forget(Memory& memory);

    /// Room for so many bodies and touching pairs in one `Solve`.
    void Reserve(int bodyCount, int pairs);
    void AddBody(btRigidBody& body) { bodies.push_back(&body); }
    void AddConstraint(btTypedConstraint& constraint) { constraints.push_back(&constraint); }
    /// Corrects the velocities of all that was added since the last call.
    void Solve(float seconds);

private:
    const btRigidBody& BodyOf(const Proxy& proxy) const;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDispatcherInfo dispatchInfo;
    btSequentialImpulseConstraintSolver impulses;
    btRigidBody scenery{0, nullptr, nullptr};  // stands for everything that is not moving

    btManifoldArray manifoldsOfPair;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btCollisionObject*> bodies;
    std::vector<btTypedConstraint*> constraints;
};

}  // namespace Zelmor
