/*
 * Turns a level's plank count into a finish. For the player, Init works out the multipliers and
 * BuildStairs places a stair for each, then moves the limit and the path's end outward to suit;
 * for an opponent only the path's end moves. During the race OnUpdate lights the labels from the
 * bottom up, and a racer entering the trigger is made to run on and reported as the winner.
 */
#include "race/finish/LevelEnd.h"

#include "engine/physics/Collider.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "race/GameManager.h"
#include "race/finish/EndScoreCube.h"
#include "race/planks/Plank.h"
#include "race/racers/PlayerBase.h"
#include "race/track/Level.h"

namespace Zelmor {
namespace {

constexpr float kPathPerStair = 10;
constexpr float kLimitDistance = 10;
constexpr float kWideStairSize = 3;  // on a track of three lanes or more
constexpr float kProgressForLabels = 0.8F;
// A climb carries the racer about a quarter of a unit onward for each plank, so a stair this big takes the 2.5 planks
// for each unit of ground scale that the count gives it.
constexpr float kStairSizePerScale = 0.625F;

int StairsFor(int planks, float planksPerStair) {
    return ToInt(static_cast<float>(planks) / planksPerStair);
}

}  // namespace

std::vector<int> LevelEnd::StairMultipliers(int planks, int planksNeeded, float scale, bool isNewEnd) {
    constexpr int kFewestStairs = 3;
    // With 40 planks, 20 of them needed, and scale 2, the new end gives 20 / 5 = 4 stairs, and the
    // old one 40 / 2 = 20. Only the old one can give none.
    const int count = isNewEnd ? std::max(kFewestStairs, StairsFor(std::max(planks - planksNeeded, 1), scale * 2.5F))
                               : StairsFor(planks, scale);
    std::vector<int> multipliers;
    // The new end pays 1, 3, 6, 10 and so on; the old one pays the stair's number.
    for (int stair = 1; stair <= count; ++stair) multipliers.push_back(isNewEnd ? stair * (stair + 1) / 2 : stair);
    // Four stairs thus pay 1, 3, 6, 12. This reads the last stair but one, which the minimum of
    // three guarantees.
    if (isNewEnd) multipliers.back() = 2 * multipliers[count - 2];
    return multipliers;
}

void LevelEnd::Init(const Level& level, float scale, bool isPlayer) {
    confettis->SetActive(false);
    Clear();
    const Vector3 size = triggerSpeedUpIncrease->Size();
    triggerSpeedUpIncrease->SetSize({scale, size.y, size.z});

    const int planks = Count(level.Owner().GetComponentsInChildren<Plank>());
    if (!isPlayer) {
        for (const auto& collider : Owner().GetComponentsInChildren<Collider>()) collider->SetEnabled(false);
        LengthenOpponentsPath(StairsFor(planks, scale), scale);
        return;
    }
    int planksNeeded = 0;
    for (const auto& portion : level.portions()) planksNeeded += portion->numLadderToUse;
    BuildStairs(StairMultipliers(planks, planksNeeded, scale, ABTestHandler::instance->NEW_END()), scale);
}

void LevelEnd::Clear() {
    // Init clears first, so a second call replaces the stairs instead of adding to them.
    for (const auto& stair : std::exchange(instantiated, {})) Destroy(stair);
    stairs.clear();
    labelledStairs = 0;
}

void LevelEnd::LengthenOpponentsPath(int stairCount, float scale) const {
    constexpr float kBeyondTop = 3;
    if (stairCount <= 0) return;
    // The move along the world's forward may shift the node sideways in its parent's space, so x
    // is put back afterwards and only the depth is kept.
    const float x = endBezierNode->LocalPosition().x;
    const Vector3 topStair = scoreCubesParent->TransformPoint(kForward * static_cast<float>(stairCount - 1) * scale);
    // The world's forward, whichever way the finish faces.
    endBezierNode->SetPosition(topStair + kForward * kBeyondTop);
    endBezierNode->SetLocalPosition({x, 0, endBezierNode->LocalPosition().z});
}

void LevelEnd::BuildStairs(const std::vector<int>& multipliers, float scale) {
    // The code below reads the last stair built, so there must be one.
    if (multipliers.empty()) return;
    const float size = GameManager::instance->numberOfOpponents > 1 ? kWideStairSize : kStairSizePerScale * scale;
    for (int index = 0; index < Count(multipliers); ++index) {
        const bool hasChest = ABTestHandler::instance->NEW_END() && index + 1 == Count(multipliers);
        const float steps = static_cast<float>(index);
        // Each stair lies one size higher and further on: at size 3 the first is at (0, -1.5, 1.5)
        // and the second at (0, 1.5, 4.5).
        const Vector3 position = Vector3(0, steps - 0.5F, steps + 0.5F) * size;
        const auto object = Instantiate(hasChest ? scoreCubeChestTemplate : scoreCubeTemplate,
                                        {scoreCubesParent, scoreCubesParent->TransformPoint(position)});
        object->SetLocalScale({scale, size, size});
        instantiated.push_back(object);

        const auto stair = stairs.emplace_back(object->GetComponentInChildren<EndScoreCube>());
        // Set before Init, which writes it on the labels.
        stair->scoreMultiplier = multipliers[index];
        const MaterialPtr look = cubesMaterials.empty() ? nullptr : cubesMaterials[index % cubesMaterials.size()];
        stair->Init(look, index, size / scale);
    }
    // The direction is taken before the end node moves, and serves for both the limit and the
    // node.
    const Vector3 onward = Normalized(endBezierNode->Position() - startBezierNode->Position());
    levelLimit->SetPosition(instantiated.back()->Position() + onward * (size / 2 + kLimitDistance));
    // Four stairs push the end 40 further out.
    endBezierNode->SetPosition(endBezierNode->Position() + onward * kPathPerStair * static_cast<float>(stairs.size()));
}

void LevelEnd::OnUpdate(bool /*gameIsStarted*/) {
    if (progressionPlayerPourcent->value <= kProgressForLabels) return;
    if (labelledStairs < Count(stairs)) stairs[labelledStairs++]->ActivateAllTexts();
    // Once the last label is lit there is nothing left to do each frame, so the listener goes off.
    if (labelledStairs >= Count(stairs)) updateEventListener->SetEnabled(false);
}

void LevelEnd::DesactivateAllTexts() {
    for (const auto& stair : stairs) stair->DesactivateAllTexts();
}

void LevelEnd::OnTriggerEnter(Collider& other) {
    const auto racer = PlayerBase::Of(other);
    if (!racer) return;
    racer->forceRun = true;
    racer->forceTouchDown = !ABTestHandler::instance->HOLD_SCREEN_AT_END();
    GameManager::instance->SetWinner(racer);
    if (racer->GetIsPlayer()) confettis->SetActive(true);
}

}  // namespace Zelmor
