#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Zelmor {

/// A shuffled bag of the numbers 0 to 100. It gives each once, then starts again in the same order. It is shuffled at
/// its first draw.
class Random100 {
public:
    int GetInt();
    float GetFloat() { return static_cast<float>(GetInt()); }

private:
    std::array<int, 101> list{};
    std::size_t lastDrawn = 0;
    bool isShuffled = false;
};

/// Everything here draws from the run's seeded generator. Ranges leave out their upper end.
class TXRandom {
public:
    static float RandomValue() { return Random::Value(); }
    static float RandomRange(float min, float max) { return Random::Float(min, max); }
    static int RandomRange(int min, int max) { return Random::Int(min, max); }

    /// Each of `x`, `y` and `z` times a draw of its own from its range.
    static Vector3 GetRandomVector3(float x, float y, float z, float minX, float maxX, float minY, float maxY,
                                    float minZ, float maxZ);
    static Vector3 GetRandomVector3(float x, float y, float z, float min = 0, float max = 1) {
        return GetRandomVector3(x, y, z, min, max, min, max, min, max);
    }
    static Vector3 GetRandomVector3(float size) { return GetRandomVector3(size, size, size); }

    /// The next number of the bag of this name, which all its callers share.
    static int GetRandom100(std::string_view bagName);
    /// Makes the bag before its first draw, which then allocates nothing. It draws nothing yet.
    static void PrepareRandom100(std::string_view bagName);
    /// In steps of 3.6 degrees.
    static Vector3 RandomEulerAngles();
    static Quaternion RandomQuaternion() { return Euler(RandomEulerAngles()); }

    template <class List>
    static void Shuffle(List& list) {
        for (int left = Count(list); left > 1; --left) std::swap(list[Random::Int(0, left)], list[left - 1]);
    }
};

class ExtensionMethodsList {
public:
    /// The default value for an empty list.
    template <class T>
    static T GetRandomValue(const std::vector<T>& list) {
        return list.empty() ? T{} : list[Random::Int(0, Count(list))];
    }
};

}  // namespace Zelmor
