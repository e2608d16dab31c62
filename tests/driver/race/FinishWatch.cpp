/*
 * Works out how the player's finish went. Note has to run after each frame, since the planks
 * carried into the finish are known only by remembering the count from before forceRun came on.
 * Describe reads the stairs straight from the level.
 */
#include "driver/race/FinishWatch.h"

#include "engine/physics/Collider.h"
#include "race/GameManager.h"
#include "race/finish/EndScoreCube.h"
#include "race/finish/LevelEnd.h"
#include "race/planks/BackPack.h"
#include "race/racers/Player.h"
#include "race/track/Level.h"
#include "race/track/Portion.h"

namespace Zelmor {
namespace {

Ref<LevelEnd> PlayersFinish(const PlayerBase& player) {
    if (!player.level || player.level->portions().empty()) return nullptr;
    return player.level->portions().back()->Owner().GetComponentInChildren<LevelEnd>();
}

/// The highest stair that the player has set off, if the player won on it.
int StairReached(const PlayerBase& player, const std::vector<Ref<EndScoreCube>>& stairs) {
    if (!player.won) return -1;
    // A stair that was set off has its trigger disabled; the search runs from the top, so the
    // first one found is the highest.
    for (int index = Count(stairs) - 1; index >= 0; --index) {
        if (!stairs[index]->triggerCollider->IsEnabled()) return index;
    }
    return -1;
}

}  // namespace

void FinishWatch::Note() {
    const Ref<GameManager> current = GameManager::instance;
    if (!current || !current->GetPlayer()) return;
    if (race != current) {
        race = current;
        planksAtFinish = -1;
    }
    const PlayerBase& player = *current->GetPlayer();
    if (!player.forceRun) {
        // No longer updated once forceRun is on: with 12 planks in the frame before, 12 is
        // reported, whatever becomes of the pack afterwards.
        carried = player.backPack->PlanksCount();
    } else if (planksAtFinish < 0) {
        planksAtFinish = carried;
    }
}

void FinishWatch::Describe(Json& state) const {
    // Written first, so that the keys are there after the early returns below.
    state["stairs"] = 0;
    state["top"] = 0;
    state["stair"] = -1;
    // A new race that Note has not seen yet gives -1, not the figure of the last one.
    state["planksAtFinish"] = race == GameManager::instance ? planksAtFinish : -1;
    const Ref<GameManager> current = GameManager::instance;
    if (!current || !current->GetPlayer()) return;
    const Ref<LevelEnd> finish = PlayersFinish(*current->GetPlayer());
    if (!finish || finish->endScoreCubeList().empty()) return;
    const auto& stairs = finish->endScoreCubeList();
    state["stairs"] = Count(stairs);
    state["top"] = stairs.back()->scoreMultiplier;
    state["stair"] = StairReached(*current->GetPlayer(), stairs);
}

}  // namespace Zelmor
