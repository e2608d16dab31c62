#include "driver/race/RaceBot.h"

#include "driver/Driver.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "race/GameManager.h"
#include "race/planks/BackPack.h"
#include "race/racers/Player.h"

namespace Zelmor {
namespace {

constexpr float kRoomBeforeFace = 1.2F;  // from the racer's centre
constexpr float kRoomBeforeSpan = 1;
constexpr float kHeightToSpare = 0.6F;
constexpr float kLengthToSpare = 0.2F;
constexpr float kClimbSpeed = 5;    // roughly; only for turning lateness into rungs
constexpr float kHeldSlack = 0.1F;  // how far a wall's push back leaves a racer from where it stops
constexpr float kStandOff = 2.5F;   // the furthest a racer stops short of a face, with planks in its arms

/// Stopped by what its forward cast sees.
bool IsHeldBack(const PlayerBase& player) {
    const CollisionInfo& ahead = player.forwardCollision;
    return ahead.collision && player.totalDistance >= ahead.levelDistance - kHeldSlack;
}

}  // namespace

RaceBot::RaceBot(float sloppiness, RandomStream& dice)
    : sloppiness(sloppiness), dice(dice), pressLateness(DrawLateness()) {}

void RaceBot::Play(Driver& driver) {
    if (WantsToHold(*GameManager::instance->GetPlayer(), driver.IsHolding())) {
        driver.Hold(Vector2(Screen::PixelSize()) / 2.0F);
    } else {
        driver.Release();
    }
}

bool RaceBot::WantsToHold(const PlayerBase& player, bool isHolding) {
    if (player.forceRun) return true;
    // A tutorial may ignore a release, so it is tried again for as long as the climb goes on.
    if (player.playerState == PLAYER_STATE::MOVE_UP) return !isHolding || !HasClimbedEnough(player);
    return ShouldPress(player);
}

bool RaceBot::ShouldPress(const PlayerBase& player) {
    if (player.playerState != PLAYER_STATE::RUN || !player.isGrounded || player.backPack->PlanksCount() == 0) {
        return false;
    }
    const float speed = std::max(0.0F, player.currentSpeed) / Time::FixedStep();
    const float slip = speed * pressLateness - std::max(0.0F, player.currentSpeed);
    // A racer that stops short of a wall presses where it stands.
    const bool isHeldBack = IsHeldBack(player);
    target = ScoutAhead(player, kRoomBeforeFace + std::max(0.0F, -slip) + 1 + (isHeldBack ? kStandOff : 0));
    if (!target) return false;

    const float room = target->kind == Hazard::Kind::Face ? kRoomBeforeFace : kRoomBeforeSpan;
    if (!isHeldBack && target->start - player.totalDistance > std::max(0.0F, room - slip)) return false;
    pressLateness = DrawLateness();
    releaseLateness = DrawLateness();
    return true;
}

bool RaceBot::HasClimbedEnough(const PlayerBase& player) const {
    if (!target) return true;
    const SceneObject& climber = *player.CurrentLadder().playerPosInLadder;
    const float toGo = target->kind == Hazard::Kind::Face
                           ? target->top + kHeightToSpare - climber.Position().y
                           : target->end + kLengthToSpare - player.totalDistance - climber.LocalPosition().y;
    return toGo + releaseLateness * kClimbSpeed <= 0;
}

}  // namespace Zelmor
