/*
 * Keeps shuffled number bags by name and draws vectors and angles at random. A bag is made when
 * its name is first used, and later calls with that name continue where the last draw stopped.
 */
#include "framework/utilities/TXRandom.h"

#include <map>
#include <numeric>
#include <string>

#include "engine/core/PerRun.h"

namespace Zelmor {
namespace {

// `std::less<>` lets `find` take a string view without building a string.
PerRun<std::map<std::string, Random100, std::less<>>> bags;

Random100& Bag(std::string_view name) {
    auto bag = bags->find(name);
    if (bag == bags->end()) bag = bags->try_emplace(std::string(name)).first;
    return bag->second;
}

}  // namespace

int Random100::GetInt() {
    if (!std::exchange(isShuffled, true)) {
        std::iota(list.begin(), list.end(), 0);
        TXRandom::Shuffle(list);
    }
    // The place moves before the read, so the first draw gives entry 1 and entry 0 comes last.
    lastDrawn = (lastDrawn + 1) % list.size();
    return list[lastDrawn];
}

Vector3 TXRandom::GetRandomVector3(float x, float y, float z, float minX, float maxX, float minY, float maxY,
                                   float minZ, float maxZ) {
    return {x * Random::Float(minX, maxX), y * Random::Float(minY, maxY), z * Random::Float(minZ, maxZ)};
}

int TXRandom::GetRandom100(std::string_view bagName) {
    return Bag(bagName).GetInt();
}

void TXRandom::PrepareRandom100(std::string_view bagName) {
    Bag(bagName);
}

Vector3 TXRandom::RandomEulerAngles() {
    // Draws of 0 to 100 span 0 to 360 degrees. The three angles use up three successive numbers of
    // one bag.
    const auto angle = [] { return static_cast<float>(GetRandom100("randomQuaternion")) * 3.6F; };
    return {angle(), angle(), angle()};
}

}  // namespace Zelmor
