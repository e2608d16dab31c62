#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace Zelmor {

/// A small seeded generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    /// In [min, max); `min` when the range is empty.
    int Int(int min, int max);
    float Float(float min, float max);
    Vector3 OnUnitSphere();
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The run's shared generator. Purely visual effects keep a `RandomStream` of their own, so that changing how
/// something looks does not change how a race goes.
class Random : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : stream(seed), looks(~seed) {}

    static float Value() { return Get().stream.Value(); }
    static int Int(int min, int max) { return Get().stream.Int(min, max); }
    static float Float(float min, float max) { return Get().stream.Float(min, max); }
    static RandomStream& Stream() { return Get().stream; }
    /// A new stream for an effect; taking one leaves the shared generator as it is.
    static RandomStream StreamForLooks() { return RandomStream(Get().looks.Next()); }

private:
    RandomStream stream;
    RandomStream looks;
};

}  // namespace Zelmor
