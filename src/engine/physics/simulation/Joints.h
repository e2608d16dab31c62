#pragma once

#include <list>
#include <optional>

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>

#include "engine/physics/Joint.h"

namespace Zelmor {

class Dynamics;
class Solver;
struct Motion;

/// The joints that are enabled, or have been.
class Joints {
public:
    void Add(Joint& joint);
    /// Lets each joint's two bodies know of it, and of each other's movement.
    void Connect(Dynamics& dynamics);
    void HandTo(Solver& solver);

private:
    struct Link {
        Ref<Joint> joint;
        /// Where the joint is on each of its two objects, unscaled.
        std::optional<std::pair<btTransform, btTransform>> frames;
        Motion* own = nullptr;  // both are set while it holds
        Motion* connected = nullptr;
        std::optional<btConeTwistConstraint> constraint;
    };

    static void Connect(Link& link, Dynamics& dynamics);

    std::list<Link> links;
};

}  // namespace Zelmor
