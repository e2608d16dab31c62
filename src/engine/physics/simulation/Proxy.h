#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/shapes/Shape.h"

struct btDbvtNode;

namespace Zelmor {

class Collider;
struct Motion;

/// The simulation's record of a collider.
struct Proxy {
    /// What may be out of date.
    enum Stale : unsigned { kPose = 1, kState = 2, kShape = 4, kBody = 8 };

    bool isEnabled = false;
    bool isTrigger = false;
    bool hasChanged = false;  // these three count since the last step
    bool hasNewForm = false;
    bool hasNewRoom = false;
    unsigned stale = 0;
    int layer = 0;
    Motion* motion = nullptr;
    btDbvtNode* leaf = nullptr;
    Bounds room;  // what the tree knows: it can move within this for free

    Collider* collider = nullptr;  // null once it has left
    std::uint64_t serial = 0;
    Solid solid;
    std::unique_ptr<btCollisionShape> inSolver;  // made when a simulated body first comes near

    bool IsPresent() const { return isEnabled && leaf != nullptr; }
};

}  // namespace Zelmor
