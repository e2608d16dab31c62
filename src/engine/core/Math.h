#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scalar.h"

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
namespace Zelmor {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Size = glm::ivec2;       ///< In pixels.
using Quaternion = glm::quat;  ///< The identity by default.
using Matrix4 = glm::mat4;     ///< The identity by default.

inline const Vector3 kZero{0, 0, 0};
inline const Vector3 kOne{1, 1, 1};
inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
inline const Quaternion kNoRotation{1, 0, 0, 0};

inline float SquaredLength(Vector3 vector) {
    return glm::dot(vector, vector);
}

/// The zero vector when shorter than 1e-5.
Vector3 Normalized(Vector3 vector);
Vector2 Normalized(Vector2 vector);

/// True when the two are less than 1e-5 apart.
inline bool NearlyEqual(Vector3 a, Vector3 b) {
    return SquaredLength(a - b) < 1e-10F;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// In 0..180.
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The inverse of `Euler`, each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Puts +z on `forward` and +y as near to `up` as it can. A zero `forward` gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
/// The shortest rotation that takes one direction to the other.
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Both go the short way round and clamp `t` to 0..1.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
float Angle(Quaternion a, Quaternion b);

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

inline Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

}  // namespace Zelmor
