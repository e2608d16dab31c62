/*
 * Ties pairs of bodies together with Bullet's cone twist constraints. `Connect` looks up both
 * bodies of each joint anew, wakes those that are pulled and spreads the mass scales; `HandTo`
 * then builds constraints for links with a driven side. `Connect` must come before
 * `Dynamics::Accelerate`, which uses up the mass scales, and `HandTo` after it, since weighing may
 * shift the centres of mass.
 */
#include "engine/physics/simulation/Joints.h"

#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Dynamics.h"
#include "engine/physics/simulation/Solver.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

/// Bullet twists about a frame's x.
btTransform FrameOn(const SceneObject& object, const Joint& joint) {
    // Goes by way of world space and undoes only position and rotation, so the frame keeps world
    // lengths, as the solver does.
    const Quaternion toObject = glm::conjugate(object.Rotation());
    return ToBullet(toObject * (joint.Owner().TransformPoint(joint.anchor) - object.Position()),
                    toObject * joint.Owner().Rotation() * FromToRotation(kRight, joint.axis));
}

btTransform FromCenterOfMass(const btTransform& frame, const Motion& motion) {
    // The frames are stored relative to the object, and the centre is taken off at each use, so
    // they outlast a change of centre.
    return btTransform(frame.getBasis(), frame.getOrigin() - ToBullet(motion.center));
}

/// A kinematic body may be moved at any time, so what hangs from one stays awake.
bool Pulls(const Motion& motion) {
    // A settling body does not pull, or two joined ones would keep waking each other.
    return !motion.isSimulated || (motion.isAwake && !motion.IsSettling());
}

}  // namespace

void Joints::Add(Joint& joint) {
    if (std::ranges::none_of(links, [&](const Link& link) { return link.joint == &joint; })) {
        links.emplace_back().joint = joint;
    }
}

void Joints::Connect(Dynamics& dynamics) {
    links.remove_if([](const Link& link) { return !link.joint; });
    for (Link& link : links) Connect(link, dynamics);
}

void Joints::Connect(Link& link, Dynamics& dynamics) {
    const Joint& joint = *link.joint;
    const Ref<Rigidbody> body = joint.Owner().GetComponent<Rigidbody>();
    link.own = body ? *body->motion : nullptr;
    // A joint that is switched off keeps its link but loses the connection, and `joinedTo` is
    // cleared below so that the two can touch again.
    link.connected = joint.IsActiveAndEnabled() && joint.connectedBody ? *joint.connectedBody->motion : nullptr;
    if (link.own) link.own->joinedTo = link.connected ? joint.connectedBody : nullptr;
    if (!link.own || !link.connected) return;

    // Taken once, from the poses at the first connection. Renewing them would turn every sag into
    // the new rest pose.
    if (!link.frames) link.frames = {FrameOn(joint.Owner(), joint), FrameOn(joint.connectedBody->Owner(), joint)};
    const auto tie = [&](Motion& side, const Motion& other, float massScale) {
        // Waking comes first, so that a body woken here gets its scale in the same step.
        if (side.IsAsleep() && Pulls(other)) dynamics.Wake(side);
        // Scales multiply, as a body may hang in several joints: 2 and 3 make 6. Zero and negative
        // ones are ignored.
        if (side.IsDriven() && massScale > 0) side.massScale *= massScale;
    };
    tie(*link.own, *link.connected, joint.massScale);
    tie(*link.connected, *link.own, joint.connectedMassScale);
}

void Joints::HandTo(Solver& solver) {
    for (Link& link : links) {
        if (!link.own || !link.connected || !(link.own->IsDriven() || link.connected->IsDriven())) continue;
        for (Motion* side : {link.own, link.connected}) {
            // A sleeping side was not loaded in this step, so it is placed now as a fixed point to
            // hang from.
            if (!side->isAwake) Dynamics::LoadAsImmovable(*side);
        }
        btConeTwistConstraint& constraint = link.constraint.emplace(
            link.own->inSolver, link.connected->inSolver, FromCenterOfMass(link.frames->first, *link.own),
            FromCenterOfMass(link.frames->second, *link.connected));
        const float swing = link.joint->swingLimit * kDegreesToRadians;
        // The same limit for both swings makes a round cone. Bullet counts in radians: 45 degrees
        // become 0.785.
        constraint.setLimit(swing, swing, link.joint->twistLimit * kDegreesToRadians);
        solver.AddConstraint(constraint);
    }
}

}  // namespace Zelmor
