/*
 * All results come from one 64-bit step that advances the state, so the number and order of draws
 * decide what a seed yields. Floats keep the top bits of that step, and points are shaped from
 * floats so that they spread evenly.
 */
#include "engine/core/Random.h"

namespace Zelmor {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15ULL;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31U);
}

float RandomStream::Value() {
    constexpr unsigned kMantissaBits = 24;
    return static_cast<float>(Next() >> (64 - kMantissaBits)) / (1U << kMantissaBits);
}

int RandomStream::Int(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps a range as wide as all of int from overflowing.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Float(float min, float max) {
    return min + (max - min) * Value();
}

Vector3 RandomStream::OnUnitSphere() {
    const float z = Float(-1, 1);
    const float angle = Float(0, 2 * kPi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vector3 RandomStream::InsideUnitSphere() {
    // The cube root spreads points evenly by volume: a draw of 0.125 gives radius 0.5, which
    // encloses an eighth of the ball.
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector2 RandomStream::InsideUnitCircle() {
    const float radius = std::sqrt(Value());
    const float angle = Float(0, 2 * kPi);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace Zelmor
