#include "race/racers/RubberBand.h"

#include "engine/core/Scalar.h"

namespace Zelmor {
namespace {

constexpr int kLongestStreak = 5;
constexpr float kSlack = 2;           // the lead that is left alone
constexpr float kFarBehind = -3;      // from where an opponent hurries
constexpr float kCatchUpRange = 5;    // beyond the slack, over which it reaches its top speed
constexpr float kSlowDownRange = 20;  // and its lowest

}  // namespace

RubberBand RubberBand::ForStreak(int streak, bool startsFast, float playerProgress) {
    if (streak == kLongestStreak && startsFast && playerProgress < 0.5F) return {.strength = 1.1F};
    return {.strength = 0.8F + 0.04F * static_cast<float>(Clamp(streak + kLongestStreak, 0, kLongestStreak))};
}

float RubberBand::SpeedCoefficient(float lead, float playerProgress) const {
    const bool isOnHomeStretch = playerProgress >= homeStretch;
    if (lead < kFarBehind && !isOnHomeStretch) return 1 + strength * Clamp01((-lead - kSlack) / kCatchUpRange);
    if (lead <= (isOnHomeStretch ? 1 : kSlack)) return strength;
    return 1 - strength / 2 * Clamp01((lead - kSlack) / kSlowDownRange);
}

}  // namespace Zelmor
