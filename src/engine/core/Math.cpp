/*
 * Vector, angle and quaternion helpers that take and return degrees but work in radians.
 * `Normalized` turns a vector too short to have a direction into zero, and the functions built on
 * it check for that zero or give a harmless result with it.
 */
#include "engine/core/Math.h"

namespace Zelmor {
namespace {

constexpr float kShortestLength = 1e-5F;

Vector3 AnyPerpendicular(Vector3 direction) {
    // The cross product vanishes for parallel vectors, so a direction close to the x axis is
    // crossed with y instead.
    return Normalized(glm::cross(direction, std::abs(direction.x) < 0.9F ? kRight : kUp));
}

float PositiveDegrees(double radians) {
    constexpr float kRoundingNoise = 1e-4F;  // so that a hair below 0 does not read as 360
    const float degrees = static_cast<float>(radians) * kRadiansToDegrees;
    // -90 becomes 270, while -0.00005 becomes 0.
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > kShortestLength ? vector / length : kZero;
}

Vector2 Normalized(Vector2 vector) {
    return Normalized(Vector3(vector, 0));
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    // A zero normal leaves the vector as it is.
    return vector - unit * glm::dot(vector, unit);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // From 0 to 10 with a step of 4, the factor is 0.4 and the result 4. The test for 0 matters
    // when `maxStep` is negative, as the division would fail.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Angle(Vector3 from, Vector3 to) {
    // Both arguments carry the product of the two lengths, which cancels out, so the inputs need
    // not be normalized. Unlike an arc cosine, this stays accurate near 0 and 180.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = degrees * kDegreesToRadians;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The cosine of the pitch, as the columns are the turned right, up and forward axes. It is
    // never negative, so pitch lands in 0..90 or 270..360.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
    const bool looksStraightUpOrDown = level < 1e-5;
    // Here yaw and roll turn about the same line, so the whole turn is given to yaw.
    if (looksStraightUpOrDown) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    const Vector3 x = Normalized(glm::cross(Normalized(up), z));
    // `up` is zero or parallel to `forward` and cannot settle the roll.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions the sum and the cross product below both approach 0 and name no
    // axis, so any perpendicular one serves for the half turn.
    if (cosine < -0.999999F) return AngleAxis(180, AnyPerpendicular(a));
    // This is proportional to the cosine and sine of half the angle: at 90 degrees, 1 and 1
    // normalize to 0.707 each, the values for 45.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(a, b)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    const float share = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign picks the nearer one.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // The absolute value does the same for the angle, keeping it in 0..180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Zelmor
