#include "driver/State.h"
#include "engine/scene/World.h"
#include "framework/flow/FadeManager.h"
#include "framework/flow/IGameManager.h"

namespace Zelmor {

// A level is ready once its cover has lifted: until then no finger gets through.
std::string_view CurrentPhase() {
    const auto manager = World::FindFirst<IGameManager>();
    if (!manager) return "boot";
    if (manager->gameHasStarted()) return "racing";
    if (const auto wasWon = manager->WasWon()) return *wasWon ? "won" : "lost";
    return FadeManager::IsCovering() ? "boot" : "ready";
}

}  // namespace Zelmor
