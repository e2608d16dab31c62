/*
 * Helpers that bring a race to a chosen moment: they launch a given track, start the race and let
 * the driver run until a condition holds.
 */
#include "race/RaceTest.h"

#include <numeric>

#include <fmt/core.h>

#include "driver/race/RaceStart.h"
#include "race/track/Level.h"

namespace Zelmor {

void RaceTest::Enter(const std::string& portions, const std::string& options) {
    Launch(fmt::format("--level 12 --portions {} {}", portions, options));
    Do("until ready");
}

void RaceTest::Start(const std::string& portions, const std::string& options) {
    Enter(portions, options);
    StartRace(*driver);
}

void RaceTest::RunUntil(const std::function<bool()>& condition) {
    // An exception ends the whole test, where a failed assertion would leave only the helper.
    if (!driver->WaitUntil(condition, 60)) throw std::runtime_error("waited in vain: " + State()["racers"].dump());
}

void RaceTest::RunTo(float distance) {
    RunUntil([=] { return Runner().totalDistance >= distance; });
}

void RaceTest::Climb(int rungs) {
    // Fixed before the hold begins to use up planks.
    const int planksLeft = Planks() - rungs;
    Do("hold");
    RunUntil([=] { return Planks() <= planksLeft; });
}

float RaceTest::StartOf(int portion) {
    const std::vector<float>& lengths = Race().PlayerLevel()->realPortionsLength();
    // The list has one entry ahead of the portions, so StartOf(1) adds entries 0 and 1.
    return std::accumulate(lengths.begin(), lengths.begin() + 1 + portion, 0.0F);
}

}  // namespace Zelmor
