/*
 * Builds one racer's track by laying portions end to end, and finds points on its path by distance
 * or by position. InitLevel calls BuildLevel, which clears the old copy, applies the corner rules
 * to the templates, then places and initialises each portion in turn. It fills placed and
 * portionLengths side by side, so that one index serves both, and length holds the sum. The path
 * queries rely on this and need a finished build.
 */
#include "race/track/Level.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/values/CurrentLevel.h"
#include "race/GameManager.h"
#include "race/GlobalVariables.h"
#include "race/finish/LevelEnd.h"
#include "race/props/NewCoin3D.h"
#include "race/scenery/BackgroundManager.h"
#include "rewards/chest_room/ChestRoomKeysManager.h"

namespace Zelmor {
namespace {

constexpr int kLastLevelWithoutTurns = 4;
constexpr int kOpponentsForWideCorners = 3;
constexpr int kOpponentsForNoCorners = 5;

// Only the name's letters are lowered, so the word must come in lower case. The letter is taken as
// unsigned because tolower may not be given a negative char.
bool NameHas(const Portion& portion, std::string_view lowerCaseWord) {
    const std::string& name = portion.Owner().name;
    const auto sameLetter = [](unsigned char letter, char lowerCase) { return std::tolower(letter) == lowerCase; };
    return std::search(name.begin(), name.end(), lowerCaseWord.begin(), lowerCaseWord.end(), sameLetter) != name.end();
}

/// What stands in for a corner in this race; empty when it is left out.
Ref<Portion> CornerFor(const Ref<Portion>& corner) {
    const GlobalVariables& variables = *GlobalVariables::instance;
    const bool isLeft = NameHas(*corner, "left");
    const int opponents = GameManager::instance->numberOfOpponents;
    // The order settles conflicts: early levels lose their corners even with CORNER_45 on, and
    // that flag, if its portion is set, overrules the number of opponents. Otherwise 5 or more
    // drop the corner, 3 or 4 take the X2 one, and fewer leave it as it is.
    if (ABTestHandler::instance->TURNS_LATER() && CurrentLevel::Get() <= kLastLevelWithoutTurns) return {};
    if (ABTestHandler::instance->CORNER_45() && variables.leftCornerPortion45) {
        return isLeft ? variables.leftCornerPortion45 : variables.rightCornerPortion45;
    }
    if (opponents >= kOpponentsForNoCorners) return {};
    if (opponents >= kOpponentsForWideCorners)
        return isLeft ? variables.leftCornerPortionX2 : variables.rightCornerPortionX2;
    return corner;
}

// Compares in rounded tenths, so a point at 9.97 on a curve of 10 counts as the end: both give
// 100.
bool IsAtEnd(const BezierPoint& point, const Portion& portion) {
    return RoundToInt(point.currentPortionDistance * 10) >= RoundToInt(portion.realCurveLength() * 10);
}

}  // namespace

void Level::InitLevel(float groundScale, MaterialPtr newMaterial, bool isPlayer,
                      const std::vector<Ref<BackgroundManager>>& backgroundManager, std::optional<Color> fogColor,
                      std::optional<Color> objectColor) {
    groundWidth = groundScale;
    racerMaterial = std::move(newMaterial);
    BuildLevel(isPlayer);
    if (!isPlayer) {
        RemoveSea();
        return;
    }
    if (fogColor) RenderSettings::Get().fogColor = *fogColor;
    if (const auto manager = BackgroundManager::OfVariant(backgroundManager))
        AddScenery(*manager, fogColor, objectColor);
    const auto keys = ChestRoomKeysManager::Instance();
    // Comes after the build, because the key takes the place of a coin that the portions brought
    // along.
    if (keys && !isBonusLevel && keys->ShouldSpawnKey(CurrentLevel::Get())) SwapCoinForKey();
}

void Level::BuildLevel(bool isPlayer) {
    isPlayers = isPlayer;
    ClearLevel();
    ApplyCornerRules();
    for (const auto& portionTemplate : portionList) {
        const Ref<Portion> portion = placed.emplace_back(PlacePortion(portionTemplate));
        if (placed.size() == portionList.size()) {
            if (const auto end = portion->Owner().GetComponentInChildren<LevelEnd>())
                end->Init(*this, groundWidth, isPlayer);
        }
        portion->Init(curvePrecision, groundWidth, racerMaterial, isPlayer, offset);
        length += portionLengths.emplace_back(portion->realCurveLength());
    }
}

void Level::ClearLevel() {
    for (const auto& portion : std::exchange(placed, {})) {
        if (!portion) continue;
        portion->DestroyPortion();
        DestroyImmediate(portion->Owner());  // or the next build would count its planks
    }
    portionLengths.clear();
    length = 0;
}

// The list itself is changed, so a corner left out stays out in later builds. Empty entries are
// erased after the loop, since erasing inside it would upset the iteration.
void Level::ApplyCornerRules() {
    for (auto& portion : portionList) {
        if (NameHas(*portion, "corner")) portion = CornerFor(portion);
    }
    std::erase(portionList, nullptr);
}

Ref<Portion> Level::PlacePortion(const Ref<Portion>& portionTemplate) {
    // Moves the portion back by its scaled start offset, so that its start falls on the joint:
    // with an unturned joint at z 50 and a start at 2, it is placed at 48.
    const Vector3 toStart = portionTemplate->startPos->LocalPosition() * Owner().WorldScale().x;
    if (placed.empty()) return Instantiate(portionTemplate, {Owner(), Owner().Position() - toStart});
    const SceneObject& joint = *placed.back()->EndPos;
    return Instantiate(portionTemplate, {Owner(), joint.Position() - toStart, joint.Rotation()});
}

void Level::SwapCoinForKey() const {
    constexpr int kReach = 3;  // coins to either side of the middle one
    const auto coins = Owner().GetComponentsInChildren<NewCoin3D>(Search::IncludeInactive);
    const Ref<SceneObject> key = GlobalVariables::instance->keyCollectable;
    if (coins.empty() || !key) return;
    // With 20 coins the middle is 10 and the upper bound is left out, so the pick is from 7 to 13.
    // The clamps keep short lists in range.
    const int middle = Count(coins) / 2;
    SceneObject& coin =
        coins[Random::Int(std::max(middle - kReach, 0), std::min(middle + kReach + 1, Count(coins)))]->Owner();
    Instantiate(key, {.position = coin.Position(), .rotation = kNoRotation});
    Destroy(coin);
}

BezierPoint Level::GetBezierPositionAt(float distance) {
    if (placed.empty()) return {};
    // With lengths 10 and 15, a distance of 18 leaves 8 in the second portion; exactly 10 stays at
    // the end of the first.
    int index = 0;
    while (index + 1 < Count(placed) && distance > portionLengths[index]) distance -= portionLengths[index++];
    BezierPoint point = placed[index]->GetCurvePositionAt(distance);
    point.currentPortionIndex = index;
    return point;
}

std::optional<BezierPoint> Level::ClosestInPortion(Vector3 worldPos, int index) {
    std::optional<BezierPoint> point = placed[index]->bezierPath->GetClosestBezierPoint(worldPos);
    if (point) {
        point->currentPortionIndex = index;
        // The lengths of the earlier portions are added: 4 into the third, after 10 and 15, makes
        // 29.
        point->realDistance = std::accumulate(portionLengths.begin(), portionLengths.begin() + index, 0.0F) +
                              point->currentPortionDistance;
    }
    return point;
}

// A window around portion 4 covers 3 to 5. For a racer inside 4, portion 3 answers with its end
// and the search goes on; 4 answers with a point short of its end, and the break leaves 5 untried.
// A search of the whole track compares every portion, and a tie keeps the earlier one.
std::optional<BezierPoint> Level::GetClosestBezierPoint(Vector3 worldPos, int portionIndex) {
    constexpr float kJustEntered = 0.01F;
    const bool isWindow = portionIndex >= 0;
    const int end = isWindow ? std::min(portionIndex + 2, Count(placed)) : Count(placed);
    std::optional<BezierPoint> best;
    float bestDistance = kInfinity;
    for (int index = std::max(portionIndex - 1, 0); index < end; ++index) {
        const std::optional<BezierPoint> point = ClosestInPortion(worldPos, index);
        if (!point) continue;
        const float distance = SquaredLength(point->globalPosition - worldPos);
        // A window takes the first portion that has not been left behind, nearer or not: a step may lie between.
        const bool hasLeftBest = isWindow && best && best->currentPortionDistance > kJustEntered;
        if (distance >= bestDistance && !hasLeftBest) continue;
        best = point;
        bestDistance = distance;
        if (isWindow && !IsAtEnd(*point, *placed[index])) break;
    }
    return best;
}

Bounds Level::GetBoundsFromMeshes(const std::vector<Ref<MeshRenderer>>& renderers) {
    Bounds bounds{kZero, kZero};
    for (const auto& renderer : renderers) bounds.Include(renderer->WorldBounds());
    return bounds;
}

}  // namespace Zelmor
