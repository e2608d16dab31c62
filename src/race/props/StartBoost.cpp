/*
 * Keeps a granted boost until the game starts, then gives it to the player once.
 */
#include "race/props/StartBoost.h"

#include "race/GameManager.h"
#include "race/props/BoosterScript.h"
#include "race/racers/Player.h"

namespace Zelmor {

void StartBoost::OnGameHasStarted(bool started) {
    // The order matters: a call with false must leave the grant unspent.
    if (!started || !std::exchange(isGranted, false) || !GameManager::instance) return;
    if (const Ref<Player> player = GameManager::instance->GetPlayer())
        BoostWithTrail(*player, BoostPower, BoostDuration);
}

}  // namespace Zelmor
