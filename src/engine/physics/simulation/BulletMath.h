/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, with no change of
 * axes or scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace Zelmor {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    // The engine's quaternion takes w first, while Bullet's takes it last.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Zelmor
