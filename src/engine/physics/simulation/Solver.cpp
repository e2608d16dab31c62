/*
 * Finds the contact points of collider pairs with Bullet's own algorithms and corrects velocities
 * with its impulse solver, with no Bullet world between them. In each step `Collide` queues the
 * manifolds that have points, `AddBody` and `AddConstraint` queue the rest, and `Solve` hands all
 * three lists to Bullet and empties them. The lists hold bare pointers, so whatever is queued has
 * to live until `Solve` is done. Algorithms in `Memory` and shapes in the proxies last from step
 * to step.
 */
#include "engine/physics/simulation/Solver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/Collider.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Motion.h"

namespace Zelmor {
namespace {

constexpr int kPooledPairs = 1024;  // more come from the heap
constexpr int kIterations = 6;
// The least half extent of a box, radius of a capsule and margin of a hull, so that a flat shape
// still has some thickness.
constexpr float kThinnest = 0.005F;
constexpr float kSlowestBounce = 2;

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

/// Bullet's shape does not own its triangles; as a base, they are made before it.
struct ScaledTriangles {
    explicit ScaledTriangles(const Shape& shape) {
        const MeshData& data = shape.mesh->Data();
        const auto corner = [&](std::size_t index) {
            return ToBullet(data.positions[data.triangles[index]] * shape.size);
        };
        for (std::size_t first = 0; first < data.triangles.size(); first += 3) {
            triangles.addTriangle(corner(first), corner(first + 1), corner(first + 2));
        }
    }

    btTriangleMesh triangles;
};

struct TriangleShape final : ScaledTriangles, btBvhTriangleMeshShape {
    // The second base reads the triangles to build its tree in its constructor; `true` asks for a
    // quantized tree.
    explicit TriangleShape(const Shape& shape) : ScaledTriangles(shape), btBvhTriangleMeshShape(&triangles, true) {}
};

std::unique_ptr<btCollisionShape> MakeHull(const Shape& shape) {
    auto hull = std::make_unique<btConvexHullShape>();
    // `false` puts off the bounds, which are worked out once at the end. That has to follow the
    // margin, which they include.
    for (const Vector3& position : shape.mesh->Data().positions) hull->addPoint(ToBullet(position * shape.size), false);
    hull->setMargin(kThinnest);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Triangles) return std::make_unique<TriangleShape>(shape);
    if (shape.kind == Shape::Kind::Hull) return MakeHull(shape);
    if (shape.kind == Shape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.size, kThinnest)));
    // Bullet counts a capsule's height between the centres of its caps, so a radius of 0.5 and a
    // `size.y` of 0.5 give a height of 1 and a full length of 2.
    return std::make_unique<btCapsuleShape>(std::max(shape.radius, kThinnest), shape.size.y * 2);
}

const btCollisionShape* ShapeOf(Proxy& proxy) {
    // Made once and then returned without a look at the form, so a new form takes effect only
    // after `inSolver` is reset.
    if (!proxy.inSolver) proxy.inSolver = MakeShape(proxy.solid.Form());
    return proxy.inSolver.get();
}

btTransform PoseOf(const Proxy& proxy) {
    return ToBullet(proxy.solid.Form().center, proxy.solid.Form().rotation);
}

PhysicMaterial MaterialOf(const Proxy& proxy) {
    // Needs a collider that has not left, since the pointer is followed unchecked.
    const PhysicMaterialPtr& material = proxy.collider->Material();
    return material ? *material : PhysicMaterial();
}

/// Gives the points their surfaces' values, and answers with their least distance.
float PreparePoints(btPersistentManifold& manifold, PhysicMaterial a, PhysicMaterial b) {
    float least = kInfinity;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        btManifoldPoint& point = manifold.getContactPoint(index);
        // Set for kept points as well as new ones, so a changed material counts from the next
        // step. Frictions of 0.4 and 0.8 give 0.6.
        point.m_combinedFriction = (a.friction + b.friction) / 2;
        point.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
        // Overlap is a negative distance, so the least one is the deepest.
        least = std::min(least, point.getDistance());
    }
    return least;
}

/// Whether two boxes lie apart along the axis of a face by more than rounding could hide. Bullet's box test finds no
/// point for such a pair, so with none kept from before there is nothing to refresh either.
bool AreApart(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    constexpr float kClear = 1e-3F;
    const auto& boxA = static_cast<const btBoxShape&>(*a.getCollisionShape());
    const auto& boxB = static_cast<const btBoxShape&>(*b.getCollisionShape());
    const btVector3 halfA = boxA.getHalfExtentsWithMargin();
    const btVector3 halfB = boxB.getHalfExtentsWithMargin();
    const btMatrix3x3& axesA = a.getWorldTransform().getBasis();
    const btMatrix3x3 turn = axesA.transposeTimes(b.getWorldTransform().getBasis());  // B's axes in A's frame
    const btVector3 offset = (b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin()) * axesA;
    for (int axis = 0; axis < 3; ++axis) {
        // B's reach along A's axis. With half extents of 1 and B turned 45 degrees about z, it is
        // 1.414 along x, so the boxes are apart there beyond 2.415.
        const btVector3 row = turn.getRow(axis).absolute();
        if (btFabs(offset[axis]) > halfA[axis] + halfB.dot(row) + kClear) return true;
        const btVector3 column = turn.getColumn(axis);
        if (btFabs(offset.dot(column)) > halfB[axis] + halfA.dot(column.absolute()) + kClear) return true;
    }
    // The axes made by pairs of edges are not tried, so this only means that Bullet has to decide.
    return false;
}

bool AreBoxes(const Proxy& a, const Proxy& b) {
    return a.solid.Form().kind == Shape::Kind::Box && b.solid.Form().kind == Shape::Kind::Box;
}

}  // namespace

Solver::Solver() : configuration(PoolSizes()) {
    dispatcher.setDispatcherFlags(0);  // one distance ends every contact, whatever the shapes' sizes
}

const btRigidBody& Solver::BodyOf(const Proxy& proxy) const {
    // A sleeping body counts as scenery too, and having no mass there, it cannot be pushed.
    return proxy.motion && proxy.motion->isAwake ? proxy.motion->inSolver : scenery;
}

float Solver::Collide(Proxy& a, Proxy& b, Memory& memory) {
    const std::array pairBodies{&BodyOf(a), &BodyOf(b)};
    const auto outdatesPoints = [&](const Proxy& side) {
        // Bullet keeps points in the frame of each body. They follow a body that moves, but
        // `scenery` stays put, so a collider that changes under it leaves its points behind.
        return side.hasNewForm || (side.hasChanged && &BodyOf(side) == &scenery);
    };
    // A manifold keeps the bodies it was made with, so a pair starts anew when one of them wakes
    // or falls asleep. The flags must still be set from this step's changes.
    if (memory.bodies != pairBodies || outdatesPoints(a) || outdatesPoints(b)) Forget(memory);

    const btTransform poseA = PoseOf(a);
    const btTransform poseB = PoseOf(b);
    // The wrappers refer to the poses without copying them, so these are named variables that
    // outlive them.
    const btCollisionObjectWrapper sideA(nullptr, ShapeOf(a), pairBodies[0], poseA, -1, -1);
    const btCollisionObjectWrapper sideB(nullptr, ShapeOf(b), pairBodies[1], poseB, -1, -1);
    // Points kept from the last step have to be refreshed or dropped by the algorithm, so the
    // shortcut is only for pairs without them.
    if (AreBoxes(a, b) && (!memory.algorithm || memory.isEmpty) && AreApart(sideA, sideB)) return kInfinity;
    if (!memory.algorithm) {
        memory = {dispatcher.findAlgorithm(&sideA, &sideB, nullptr, BT_CONTACT_POINT_ALGORITHMS), pairBodies};
    }
    btManifoldResult result(&sideA, &sideB);
    memory.algorithm->processCollision(&sideA, &sideB, dispatchInfo, &result);

    // Bullet appends to this list, so the last pair's manifold has to go first.
    manifoldsOfPair.resize(0);
    memory.algorithm->getAllContactManifolds(manifoldsOfPair);
    memory.isEmpty = manifoldsOfPair.size() == 0 || manifoldsOfPair[0]->getNumContacts() == 0;
    if (memory.isEmpty) return kInfinity;
    // No shape made here is a compound, so the first manifold is the pair's only one.
    return PreparePoints(*manifolds.emplace_back(manifoldsOfPair[0]), MaterialOf(a), MaterialOf(b));
}

void Solver::Forget(Memory& memory) {
    if (!memory.algorithm) return;
    // The destructor gives the manifold back to the dispatcher, and only then can the algorithm's
    // own memory go. A pair must not be forgotten between its `Collide` and `Solve`, as its
    // manifold may be queued.
    std::destroy_at(memory.algorithm);
    dispatcher.freeCollisionAlgorithm(memory.algorithm);
    memory = {};
}

void Solver::Reserve(int bodyCount, int pairs) {
    bodies.reserve(bodyCount);
    manifolds.reserve(pairs);
}

void Solver::Solve(float seconds) {
    if (!manifolds.empty() || !constraints.empty()) {
        btContactSolverInfo info;
        info.m_timeStep = seconds;
        // A single constraint raises the count from 6 to 18 for the whole group, contacts
        // included.
        info.m_numIterations = constraints.empty() ? kIterations : 3 * kIterations;
        info.m_restitutionVelocityThreshold = kSlowestBounce;
        impulses.solveGroup(bodies.data(), Count(bodies), manifolds.data(), Count(manifolds), constraints.data(),
                            Count(constraints), info, nullptr, &dispatcher);
    }
    // Emptied even when there was nothing to solve, or the bodies would pile up. The lists keep
    // their room, so one `Reserve` lasts.
    bodies.clear();
    manifolds.clear();
    constraints.clear();
}

}  // namespace Zelmor
