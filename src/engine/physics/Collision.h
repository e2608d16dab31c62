#pragma once

#include "engine/physics/Collider.h"

namespace Zelmor {

/// The beginning of a contact between two solid colliders, as one side sees it.
struct Collision {
    Collider& collider;  // the other side's
};

}  // namespace Zelmor
