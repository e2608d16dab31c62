/*
 * Steers a racer without input. Each frame sets its speed from its lead over the player, looks for
 * a reason to climb, and then holds or releases the ladder as a finger would, before the base
 * class moves the racer. SetPlayer has to come first, as the pacing and the random ladders depend
 * on the rival and on the values drawn there. Hits and deaths are filtered on their way to the
 * base class.
 */
#include "race/racers/Opponent.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/utilities/SUtil.h"
#include "framework/values/WinLoseRatioManager.h"
#include "race/GlobalVariables.h"
#include "race/racers/Player.h"
#include "race/racers/RubberBand.h"

namespace Zelmor {
namespace {

constexpr float kReleaseBoost = 1;

float DrawRandomLadderLead() {
    return static_cast<float>(Random::Int(10, 30));
}

/// How long an opponent at its normal speed climbs on once nothing is in its way.
float DrawExtraHold() {
    // The ranges come to 0.65 to 0.85 seconds here, 0.3 to 0.45 in the next case and 0.55 to 0.7
    // without either test.
    if (ABTestHandler::instance->NEAT_AI_2()) return Random::Float(0.25F, 0.45F) + 0.4F;
    if (ABTestHandler::instance->NEAT_AI()) return Random::Float(0.1F, 0.25F) + 0.2F;
    return Random::Float(0.15F, 0.3F) + 0.4F;
}

}  // namespace

Ref<GlobalFloat> Opponent::progressionRacePlayer() {
    return GlobalVariables::instance->progressionRacePlayer;
}

void Opponent::SetPlayer(const Ref<Player>& rival) {
    player = rival;
    distanceToRandomlyCreateALadder = DrawRandomLadderLead();
    maxRandomLadder = Random::Int(1, 3);
    winLoseCount = WinLoseRatioManager::GetRatio();
    fasterThanTheOpponentAtStart = Random::Int(0, 5) == 0;
}

void Opponent::DoUpdate(bool gameHasStarted) {
    if (!IsRacing()) return;
    if (playerState != PLAYER_STATE::FLY) {
        if (player) Pace();
        const bool startsRandomLadder = TakeRandomLadder();
        // ForceMoveUp has already held the ladder for this frame. Without the skip, an opponent
        // with nothing ahead would release it at once.
        if (!std::exchange(forceMoveUp, false)) {
            HoldOrRelease(forceRun || forwardCollision.collision || startsRandomLadder);
        }
    }
    PlayerBase::DoUpdate(gameHasStarted);
}

float Opponent::Lead() const {
    return player ? totalDistance - player->totalDistance : 0;
}

void Opponent::Pace() {
    const float progress = progressionRacePlayer()->value;
    RubberBand band;
    if (ABTestHandler::instance->NEAT_AI_2()) {
        band.homeStretch = 0.9F;
    } else if (!ABTestHandler::instance->NEAT_AI()) {
        // With neither test on, speedCoef is left as it was.
        return;
    } else if (ABTestHandler::instance->IA_SLOWER_FASTER()) {
        band = RubberBand::ForStreak(winLoseCount, fasterThanTheOpponentAtStart, progress);
    }
    speedCoef = band.SpeedCoefficient(Lead(), progress);
}

bool Opponent::TakeRandomLadder() {
    if (!ABTestHandler::instance->OPPONENT_RANDOM_LADDER() || playerState == PLAYER_STATE::MOVE_UP) return false;
    if (maxRandomLadder < 1 || Lead() <= distanceToRandomlyCreateALadder) return false;
    // A new threshold for the next ladder, so that they don't all start at the same lead.
    distanceToRandomlyCreateALadder = DrawRandomLadderLead();
    --maxRandomLadder;
    return true;
}

void Opponent::HoldOrRelease(bool hasReasonToClimb) {
    // Each frame with a reason moves the deadline on, so the extra time counts from the last of
    // them. A faster opponent gets less, which keeps the extra height alike: 0.6 seconds at a
    // coefficient of 1.2 become 0.5. A random ladder gives a reason for one frame only, and this
    // time is its whole length.
    if (hasReasonToClimb) holdUntil = Time::Now() + DrawExtraHold() / speedCoef;
    if (Time::Now() <= holdUntil) {
        Hold();
        return;
    }
    ReleaseLadder(kReleaseBoost);
    TouchDown = false;
}

void Opponent::Hold() {
    TouchDown = true;
    PlayerMoveUp();
}

void Opponent::ForceMoveUp() {
    if (!IsRacing() || playerState == PLAYER_STATE::FLY) return;
    Hold();
    forceMoveUp = true;
}

bool Opponent::IsSpared() const {
    // Without a rival the lead is 0, so such an opponent isn't spared.
    if (!ABTestHandler::instance->OPP_DONT_DIE_BEHIND() || Lead() >= 0) return false;
    const Ref<Camera> camera = Camera::Main();
    return camera && SUtil::IsVisibleFrom(*playerRenderer, *camera);
}

void Opponent::DoCollisionWith(int layer, float bumpForce, float slowDown) {
    if (!IsSpared()) PlayerBase::DoCollisionWith(layer, bumpForce, slowDown);
}

void Opponent::PrepareGameOver(const std::string& why) {
    if (!IsSpared()) PlayerBase::PrepareGameOver(why);
}

}  // namespace Zelmor
