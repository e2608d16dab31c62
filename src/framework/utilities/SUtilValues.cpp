/*
 * Holds the parts of `SUtil` that compute, draw or store values. Scores and the tip counter live
 * in the stored settings and are read from there at each call. Setting a score also saves, whereas
 * setting the tip counter leaves the saving to others.
 */
#include <array>

#include "engine/core/Random.h"
#include "engine/core/Rect.h"
#include "engine/storage/StoredSettings.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {
namespace {

// Players' saves are read by these keys, so changing one loses the value stored under it.
constexpr std::string_view kScoreKey = "cumulatedScore";
constexpr std::string_view kPreviousScoreKey = "cumulatedScore_previous";
constexpr std::string_view kTipsKey = "TIPS COUNT";

constexpr std::array kTips{"Pick up every plank that you can",       "Hold to build a ladder",
                           "Let go as soon as you are high enough",  "A tall ladder falls a long way",
                           "Keep some planks for the finish",        "Higher stairs pay more coins",
                           "A jetpack flies you over every obstacle"};

const Rect kArena{{-62.91F, -118.9F}, {116.95F, 61.07F}};  // x and z
constexpr int kLayerOfLevelOne = 16;

}  // namespace

float SUtil::Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // A source range of no width would divide by zero. Otherwise the result may leave the target
    // range: 15 from 0..10 to 0..100 gives 150.
    if (fromMin == fromMax) return toMin;
    return LerpUnclamped(toMin, toMax, (value - fromMin) / (fromMax - fromMin));
}

std::string SUtil::NoSpace(std::string text) {
    std::erase(text, ' ');
    return text;
}

float SUtil::GetRandom(float min, float max) {
    // Draws whole tenths without the upper end: 1 to 2 draws 10 to 19, giving about 1.0 to 1.9.
    return static_cast<float>(Random::Int(ToInt(min * 10), ToInt(max * 10))) * 0.1F;
}

// The two sets don't mix: `withSpecial` draws from the signs alone, and the other set also holds
// digits and a question mark.
char SUtil::GetLetter(bool withSpecial) {
    const std::string_view letters =
        withSpecial ? "!#$%&*+@" : "abcdefghijklmnopqrstuvwxyz1234567890?ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return letters[Random::Int(0, Count(letters))];
}

int SUtil::cumulatedScore() {
    return StoredSettings::GetInt(kScoreKey);
}

void SUtil::SetCumulatedScore(int score) {
    StoredSettings::SetInt(kScoreKey, score);
    StoredSettings::Save();
}

int SUtil::cumulatedScore_previous() {
    return StoredSettings::GetInt(kPreviousScoreKey);
}

void SUtil::SetCumulatedScore_previous(int score) {
    StoredSettings::SetInt(kPreviousScoreKey, score);
    StoredSettings::Save();
}

std::string SUtil::tips() {
    const int count = tipsCount();
    // Restarts at 0 because adding 1 to the largest int would overflow. The tip below uses the
    // count from before this step, and `Get` wraps it: with seven tips, count 7 gives the first.
    SetTipsCount(count < std::numeric_limits<int>::max() ? count + 1 : 0);
    return Get(kTips, count);
}

int SUtil::tipsCount() {
    return StoredSettings::GetInt(kTipsKey);
}

void SUtil::SetTipsCount(int count) {
    StoredSettings::SetInt(kTipsKey, count);
}

bool SUtil::IsOut(const SceneObject& object) {
    return !kArena.Contains({object.Position().x, object.Position().z});
}

Vector3 SUtil::GetRandomPositionInWorld(const SceneObject& object) {
    // Scaling by 0.9 moves both corners inwards only because the origin lies inside the arena: x
    // runs from about -56.6 to 105.3. The rectangle's y stands for the world's z.
    const Rect inner{kArena.min * 0.9F, kArena.max * 0.9F};
    return {Random::Float(inner.min.x, inner.max.x), object.Position().y, Random::Float(inner.min.y, inner.max.y)};
}

LayerMask SUtil::GetLayerMask(int fromLevel, int toLevel) {
    LayerMask mask;
    // Levels count from 1 and both ends are included: 1 to 3 covers layers 16, 17 and 18. If
    // `fromLevel` is the higher, nothing is added.
    for (int level = fromLevel; level <= toLevel; ++level) mask = mask | LayerMask{kLayerOfLevelOne + level - 1};
    return mask;
}

}  // namespace Zelmor
