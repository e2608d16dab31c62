/*
 * Carries the awake bodies through a step. `MoveKinematicBodies` makes the requested moves,
 * `Accelerate` turns gravity and forces into velocities and loads the bodies into the solver, and
 * `Integrate` reads the solved velocities back and moves the scene objects. They must run in that
 * order, with the solving before `Integrate`. `awake` may hold bodies that have since fallen
 * asleep or been removed, until `DropSleepers` clears them out at the start of the next step.
 */
#include "engine/physics/simulation/Dynamics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/ColliderIndex.h"
#include "engine/physics/simulation/Solver.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

constexpr float kRestingSpeed = 0.15F;
constexpr float kRestingSpin = 0.5F;
constexpr float kTimeToSleep = 0.25F;
constexpr float kAbyss = -100;
constexpr float kFastestSpin = 12;     // radians a second; faster ones fling themselves through the floor
constexpr float kSmallestSide = 0.1F;  // for inertia

/// 1 for each of three axes that is free, 0 for each that is frozen.
Vector3 Freedom(Freeze constraints, Freeze x) {
    // Relies on the flags for x, y and z being neighbouring bits in that order.
    const auto isFree = [&](unsigned axis) {
        return (static_cast<unsigned>(constraints) & (static_cast<unsigned>(x) << axis)) == 0;
    };
    return {isFree(0), isFree(1), isFree(2)};
}

/// The spin that makes a turn in a second.
Vector3 SpinOf(Quaternion turn) {
    // A quaternion and its negative are the same turn; a positive w takes the shorter way round.
    if (turn.w < 0) turn = -turn;
    const Vector3 axis(turn.x, turn.y, turn.z);
    // Half the angle is what atan2 gives: a quarter turn has a length and a w of 0.707, so 2 *
    // 0.785 = 1.57 radians.
    return Normalized(axis) * 2.0F * std::atan2(glm::length(axis), turn.w);
}

Quaternion TurnBy(Vector3 spin) {
    const float radians = glm::length(spin);
    // A spin near zero has no usable axis, and dividing by its length would blow up.
    return radians > 1e-6F ? glm::angleAxis(radians, spin / radians) : kNoRotation;
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

// The solver's origin is the centre of mass, not the object's position, so the offset is turned
// along with the body and added. `Travel` takes it off again.
void PlaceInSolver(Motion& motion, Vector3 velocity, Vector3 angularVelocity) {
    const SceneObject& object = motion.body->Owner();
    const Quaternion rotation = object.Rotation();
    motion.inSolver.setWorldTransform(ToBullet(object.Position() + rotation * motion.center, rotation));
    // Works from the rotation just set and from the inertia given by `setMassProps`, so callers
    // must set the mass first.
    motion.inSolver.updateInertiaTensor();
    motion.inSolver.setLinearVelocity(ToBullet(velocity));
    motion.inSolver.setAngularVelocity(ToBullet(angularVelocity));
}

}  // namespace

Motion& Dynamics::Add(Rigidbody& body) {
    Motion& motion = motions.Take();
    motion.body = &body;
    motion.inSolver.setFlags(0);  // no gyroscopic forces
    return motion;
}

void Dynamics::Remove(Motion& motion) {
    motion.body = nullptr;
    // The record may still be listed in `awake`; this makes `DropSleepers` take it out.
    motion.isAwake = false;
    motions.GiveBack(motion);
}

// A body that fell asleep in this step is still listed, so `isListed` and not `isAwake` decides
// whether to add it. The rest time starts over, which gives the body the full `kTimeToSleep`
// again.
void Dynamics::Wake(Motion& motion) {
    motion.isAwake = true;
    motion.restTime = 0;
    if (!std::exchange(motion.isListed, true)) awake.push_back(&motion);
}

void Dynamics::Reserve(int bodies) {
    // A body that leaves and comes back within a step, as a ladder's rungs do, holds a second record until it ends.
    motions.Reserve(2 * bodies);
    awake.reserve(2 * bodies);
    arrivals.reserve(bodies);
}

int Dynamics::AwakeCount() const {
    return static_cast<int>(std::ranges::count_if(awake, &Motion::IsDriven));
}

void Dynamics::DropSleepers() {
    // The assignment is meant: it clears `isListed` for just those that are erased.
    std::erase_if(awake, [](Motion* motion) { return !(motion->isListed = motion->isAwake); });
}

void Dynamics::MoveKinematicBodies(float seconds) {
    DropSleepers();
    for (std::size_t index = 0; index < awake.size(); ++index) {  // NOLINT(modernize-loop-convert): it grows
        Motion& motion = *awake[index];
        if (motion.isSimulated) continue;
        SceneObject& object = motion.body->Owner();
        const Vector3 from = object.Position();
        const Quaternion turnedFrom = object.Rotation();
        // Each request is used up by one step. A body without one keeps its place and is loaded
        // with no velocity.
        if (const auto to = std::exchange(motion.nextPosition, {})) object.SetPosition(*to);
        if (const auto to = std::exchange(motion.nextRotation, {})) object.SetRotation(*to);
        // The solver needs the speed of the move to carry along what touches the body: 0.1 in 0.02
        // seconds is 5 a second.
        LoadAsImmovable(motion, (object.Position() - from) / seconds,
                        SpinOf(object.Rotation() * glm::conjugate(turnedFrom)) / seconds);
    }
}

void Dynamics::LoadAsImmovable(Motion& motion, Vector3 velocity, Vector3 angularVelocity) {
    motion.inSolver.setMassProps(0, {0, 0, 0});
    // Must follow `setMassProps`, which marks a body without mass as static; this replaces that
    // mark.
    motion.inSolver.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    PlaceInSolver(motion, velocity, angularVelocity);
}

void Dynamics::Accelerate(Solver& solver, float seconds) {
    // Sleepers and removed bodies have left `awake` by now, so no pointer there leads to a
    // recycled record.
    motions.Recycle();
    for (Motion* motion : awake) {
        if (!motion->isSimulated) continue;
        // Comes before `Load`, which needs the centre and inertia found here.
        if (std::exchange(motion->isMassStale, false)) Weigh(*motion);
        Load(*motion, seconds);
        solver.AddBody(motion->inSolver);
    }
}

// A body weighs as the box around its solid colliders would.
void Dynamics::Weigh(Motion& motion) {
    const SceneObject& object = motion.body->Owner();
    // The box is measured along the body's own axes, so its size does not depend on how the body
    // is turned.
    const Quaternion toBody = glm::conjugate(object.Rotation());
    Bounds box;
    const auto include = [&](const Proxy& proxy) {
        if (proxy.motion != &motion || !proxy.IsPresent() || proxy.isTrigger) return;
        const Shape& shape = proxy.solid.Form();
        const Matrix4 pose = Compose(toBody * (shape.center - object.Position()), toBody * shape.rotation, kOne);
        box.Include(shape.OwnBounds().Transformed(pose));
    };
    motion.body->ForEachProxy(std::ref(include));
    const Vector3 size = box.IsEmpty() ? kOne : glm::max(box.Size(), kSmallestSide);
    motion.center = motion.body->centerOfMass.value_or(box.Center());
    // The inertia of a solid box with a mass of 1. Sides of 1, 2 and 3 give (13, 10, 5) / 12.
    // `Load` multiplies by the mass, so a new mass needs no new weighing.
    motion.unitInertia = (Vector3(SquaredLength(size)) - size * size) / 12.0F;
    // Radius of the ball that `Travel` sends ahead of a fast body, a quarter of the thinnest side.
    motion.innerRadius = std::min({box.Size().x, box.Size().y, box.Size().z}) / 4;
}

void Dynamics::Load(Motion& motion, float seconds) {
    const Rigidbody& body = *motion.body;
    const Quaternion rotation = body.Owner().Rotation();
    const Vector3 pull = body.usesGravity ? Physics::Gravity() : kZero;
    // Forces, torques and impulses are emptied as they are read, so each counts for one step. An
    // impulse is a whole change already and is not multiplied by time.
    const Vector3 twist = std::exchange(motion.angularImpulse, kZero) + std::exchange(motion.torque, kZero) * seconds;
    Vector3 velocity = body.velocity + (pull + std::exchange(motion.force, kZero) / body.mass) * seconds;
    Vector3 spin =
        body.angularVelocity + rotation * (glm::conjugate(rotation) * twist / (motion.unitInertia * body.mass));
    // A drag of 2 over 0.02 seconds leaves 0.96 of the speed. The clamp makes a huge drag stop the
    // body instead of reversing it.
    velocity *= Clamp01(1 - body.drag * seconds);
    spin = MoveTowards(kZero, spin, kFastestSpin) * Clamp01(1 - body.angularDrag * seconds);

    const Vector3 moves = Freedom(body.constraints, Freeze::PositionX);
    const Vector3 turns = Freedom(body.constraints, Freeze::RotationX);
    // Joints have multiplied their scales into `massScale` before this, and it goes back to 1 for
    // the next step. A mass of 10 with a scale of 2 enters the solver as 5, while the forces above
    // used the full 10.
    const float mass = body.mass / std::exchange(motion.massScale, 1);
    // Undoes the kinematic flag that `LoadAsImmovable` may have left.
    motion.inSolver.setCollisionFlags(0);
    motion.inSolver.setMassProps(mass, ToBullet(motion.unitInertia * mass));
    motion.inSolver.setLinearFactor(ToBullet(moves));
    motion.inSolver.setAngularFactor(ToBullet(turns));
    // The factors keep the solver from adding speed along frozen axes; the products remove what
    // was there before.
    PlaceInSolver(motion, velocity * moves, spin * turns);
}

void Dynamics::Integrate(ColliderIndex& index, float seconds) {
    for (Motion* motion : awake) {
        if (!motion->isSimulated || FallsAsleep(*motion, seconds)) {
            // Kinematic bodies are awake for one step at a time and need a new `Wake` for the
            // next.
            motion->isAwake = false;
        } else {
            // Nobody is moved until all have been through `Travel`, so each cast meets the other
            // bodies where they stood.
            arrivals.push_back(Travel(*motion, index, seconds));
        }
    }
    // A parent goes first, or it would take its children along from where they have arrived.
    std::ranges::sort(arrivals, {}, &Arrival::depth);
    for (const Arrival& arrival : arrivals) {
        arrival.body->Owner().SetPosition(arrival.position);
        arrival.body->Owner().SetRotation(arrival.rotation);
    }
    arrivals.clear();
}

bool Dynamics::FallsAsleep(Motion& motion, float seconds) {
    Rigidbody& body = *motion.body;
    body.velocity = FromBullet(motion.inSolver.getLinearVelocity());
    body.angularVelocity = FromBullet(motion.inSolver.getAngularVelocity());
    const bool isResting =
        glm::length(body.velocity) < kRestingSpeed && glm::length(body.angularVelocity) < kRestingSpin;
    motion.restTime = isResting ? motion.restTime + seconds : 0;
    if (motion.restTime < kTimeToSleep && body.Owner().Position().y > kAbyss) return false;
    body.velocity = body.angularVelocity = kZero;
    return true;
}

Dynamics::Arrival Dynamics::Travel(const Motion& motion, ColliderIndex& index, float seconds) {
    Rigidbody& body = *motion.body;
    const btTransform& pose = motion.inSolver.getWorldTransform();
    const Vector3 center = FromBullet(pose.getOrigin());
    Vector3 way = body.velocity * seconds;
    // With a thinnest side of 1 the ball's radius is 0.25: a way of 0.2 is taken as it is, while
    // one of 1 is probed first and cut off at the first hit.
    if (body.isContinuous && glm::length(way) > motion.innerRadius) {
        const auto hit = index.Cast(Convex::Sphere(center, motion.innerRadius), way, glm::length(way),
                                    Physics::LayersMetBy(body.Owner().Layer()), &motion);
        if (hit) way = Normalized(way) * hit->distance;
    }
    // The spin is given in world axes, so its turn goes on the left.
    const Quaternion rotation = TurnBy(body.angularVelocity * seconds) * FromBullet(pose.getRotation());
    return {DepthOf(body.Owner()), &body, center + way - rotation * motion.center, rotation};
}

}  // namespace Zelmor
